/*
 * Passes two fixed strings to InstantiateOnCanvas and keeps no handle to the result.
 */
#include "game/ui/ShowLoadingOverlay.h"

#include "game/ui/InstantiateOnCanvas.h"

void ShowLoadingOverlay() { InstantiateOnCanvas("UI/PanelLoad", "PanelLoad"); }
