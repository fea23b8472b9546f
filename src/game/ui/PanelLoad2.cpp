/*
 * Loads the "game" scene when the continue button is pressed.
 */
#include "game/ui/PanelLoad2.h"

#include "engine/core/Engine.h"

void PanelLoad2::btnContinue() { engine::LoadScene("game"); }
