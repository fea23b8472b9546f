/*
 * Creates the settings panel under the name by which PanelSetup later finds and closes it.
 */
#include "game/ui/IcoSetup.h"

#include "game/ui/InstantiateOnCanvas.h"

void IcoSetup::ShowSetup() { InstantiateOnCanvas("UI/PanelSetup", "PanelSetup"); }
