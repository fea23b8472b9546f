#include "MenuFixture.h"
#include "game/ui/InstantiateOnCanvas.h"

namespace {

using MenuScenesTest = MenuFixture;

// What the game logged, leaving out the ads layer's own note on setting up.
std::vector<std::string> GameLines() {
  std::vector<std::string> lines;
  for (const std::string& line : engine::log::Kept()) {
    if (line.rfind("[ads] ", 0) != 0) lines.push_back(line);
  }
  return lines;
}

// Every name the screens look up is in their files: a dangling one would log a line.
TEST_F(MenuScenesTest, ScreensAndPanelsLoadAndStartWithoutALogLine) {
  for (const char* scene : {"main", "pregame", "chapters", "PanelSetup", "Policy"}) {
    SCOPED_TRACE(scene);
    engine::log::ClearKept();
    Open(scene);
    T().Frames(1);
    EXPECT_EQ(GameLines(), std::vector<std::string>{});
  }
  Open("main");
  for (const char* panel : {"UI/PanelSetup", "UI/PanelDeath", "UI/PanelSafeZone"}) {
    SCOPED_TRACE(panel);
    engine::log::ClearKept();
    ASSERT_NE(InstantiateOnCanvas(panel, "Panel"), nullptr);
    T().Frames(2);
    EXPECT_EQ(GameLines(), std::vector<std::string>{});
  }
}

}  // namespace
