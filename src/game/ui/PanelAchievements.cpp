/*
 * Fills the four labels, then removes the tick of each achievement not earned, so the panel has to
 * be built with all four ticks in place. Both loops walk one table that pairs each flag with its
 * text.
 */
#include "game/ui/PanelAchievements.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/SetUiText.h"

namespace {

// Each label matches its field (car, bridge, boat, radio), hence texts 58, 60, 59, 61.
struct Row {
  const int* earned;
  const std::string* label;
};

}  // namespace

void PanelAchievements::Start() {
  const Row rows[] = {{&VariblesGlobal::Achievement1, &VariblesGlobalText::Text58},
                      {&VariblesGlobal::Achievement2, &VariblesGlobalText::Text60},
                      {&VariblesGlobal::Achievement3, &VariblesGlobalText::Text59},
                      {&VariblesGlobal::Achievement4, &VariblesGlobalText::Text61}};
  // Object names count from 1 while rows count from 0: row 0 goes to "TextAchive1" and "Acheck1".
  for (int i = 0; i < 4; ++i) SetUiText("PanelAchievements", "TextAchive" + std::to_string(i + 1), *rows[i].label);
  for (int i = 0; i < 4; ++i) {
    // Any nonzero value counts as earned. With only Achievement2 set, "Acheck1", "Acheck3" and
    // "Acheck4" are destroyed.
    if (*rows[i].earned != 0) continue;
    const std::string tick = "Acheck" + std::to_string(i + 1);
    engine::GameObject* o = engine::Find(tick);
    if (!o) {
      engine::log::Line("PanelAchievements: no object named \"" + tick + "\"");
      continue;
    }
    engine::Destroy(o);
  }
}
