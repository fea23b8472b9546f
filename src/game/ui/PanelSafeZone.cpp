/*
 * Fills the panel's four texts at the start; after that one button opens the store page and the
 * other removes the panel.
 */
#include "game/ui/PanelSafeZone.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/SetUiText.h"
#include "game/ui/StoreLinks.h"

void PanelSafeZone::Start() {
  SetUiText("PanelSafeZone", "TextRateZone68", VariblesGlobalText::Text33);
  SetUiText("PanelSafeZone", "TextRateSafe", VariblesGlobalText::Text34);
  SetUiText("PanelSafeZone", "TextRateSafe2", VariblesGlobalText::Text35);
  SetUiText("PanelSafeZone", "TextCloseBtn", VariblesGlobalText::Text32);
}

void PanelSafeZone::RateIt() { engine::Application::OpenURL(kStoreAppPage); }

void PanelSafeZone::CloseRate() {
  // Closes the object that bears this name, not the component's own object, so the panel has to be
  // created under exactly this name.
  engine::GameObject* panel = engine::Find("PanelSafeZone");
  if (!panel) {
    engine::log::Line("PanelSafeZone: no object named \"PanelSafeZone\" to close");
    return;
  }
  engine::Destroy(panel);
}
