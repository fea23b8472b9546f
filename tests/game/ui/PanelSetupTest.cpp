/*
 * Checks the sensitivity panel both as a scene of its own and as a panel opened over another
 * scene. A press changes the static value, refreshes the label and writes the save file, and the
 * tests compare all three. The main menu button depends on where the panel is: over the menu it
 * just closes the panel, elsewhere it loads the menu.
 */
#include <cstdio>
#include <filesystem>

#include "MenuFixture.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/PanelSetup.h"

namespace {

class PanelSetupTest : public MenuFixture {
 protected:
  // One press, and proof that it wrote the file: it is removed first and must be back.
  void Press(const char* button) {
    // A file left by an earlier press would make the check below pass without a new save.
    std::filesystem::remove(SaveFile());
    Click(button);
    EXPECT_TRUE(std::filesystem::exists(SaveFile())) << button << " did not save";
  }
};

TEST_F(PanelSetupTest, StepsFollowTheSensitivityRulesAndEachOneSaves) {
  struct Case {
    const char* what;
    float from;
    const char* button;
    std::vector<const char*> shown;  // after each press
  };
  // The steps are 0.05 with a floor of 0.05, where a further press changes nothing. Going up from
  // 2 jumps straight to 3, the top, while going down from 3 is an ordinary step to 2.95.
  const Case cases[] = {
      {"down from the fresh value", 0.4f, "SensMinus", {"0.35", "0.3", "0.25", "0.2", "0.15", "0.1", "0.05", "0.05"}},
      {"up past 2", 1.95f, "SensPlus", {"2", "3", "3"}},
      {"down from the top", 3.0f, "SensMinus", {"2.95"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VariblesGlobal::Sensitivity = c.from;
    Open("PanelSetup");
    EXPECT_EQ(TextOf("TextSensitivity"), PanelSetup::Format(c.from));
    for (const char* expected : c.shown) {
      Press(c.button);
      EXPECT_EQ(TextOf("TextSensitivity"), expected);
      EXPECT_EQ(VariblesGlobal::Sensitivity, std::stof(expected));
      // The trailing comma ends the number, so an expected 0.3 cannot match a saved 0.35.
      EXPECT_NE(SaveText().find(std::string("\"Sensitivity\":") + expected + ","), std::string::npos) << SaveText();
    }
  }
}

TEST_F(PanelSetupTest, ValuesStayOnTheGridOfHundredthsOverLongRuns) {
  // Single-precision sums drift; the rounding brings every step back to the nearest float of k * 0.05.
  float s = 0.05f;
  // The climb stops at k = 40, which is 2.0, because the next step up would leave the grid for 3.
  for (int k = 2; k <= 40; ++k) {
    s = PanelSetup::StepUp(s);
    ASSERT_EQ(s, static_cast<float>(k * 5 / 100.0)) << k;
  }
  for (int k = 39; k >= 1; --k) {
    s = PanelSetup::StepDown(s);
    ASSERT_EQ(s, static_cast<float>(k * 5 / 100.0)) << k;
  }
  EXPECT_EQ(PanelSetup::Format(1.5f), "1.5");
  EXPECT_EQ(PanelSetup::Format(0.45f), "0.45");
}

TEST_F(PanelSetupTest, SceneLabelsAndItsMainMenuButtonLoadsTheMenuBehindThePanel) {
  Open("PanelSetup");
  EXPECT_EQ(TextOf("TextTitleSens"), VariblesGlobalText::Text24);
  EXPECT_EQ(TextOf("MainMenuText"), VariblesGlobalText::Text31);
  Click("ButtonMainMenu");
  EXPECT_EQ(CountNamed("PanelLoad"), 1);
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
}

TEST_F(PanelSetupTest, OverTheMenuTheMainMenuButtonOnlyClosesThePanel) {
  Open("main");
  T().Build(R"({"name": "Icon", "components": [{"type": "IcoSetup"}, {"type": "Button", "onClick": "IcoSetup.ShowSetup"}]})");
  Click("Icon");
  T().Frames(1);
  engine::GameObject* panel = T().Find("PanelSetup");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform().parent(), &T().Find("Canvas")->transform());
  // The menu object's address is kept so that the last check can tell this menu from a newly
  // loaded one with the same name.
  engine::GameObject* menu = T().Find("StartUiMain");
  Click("ButtonMainMenu");
  T().Frames(1);
  EXPECT_EQ(T().Find("PanelSetup"), nullptr);
  EXPECT_EQ(CountNamed("PanelLoad"), 0);
  EXPECT_EQ(T().Find("StartUiMain"), menu);  // the same menu: nothing was loaded
}

TEST_F(PanelSetupTest, InGameIconOpensThePanelWhoseMenuButtonLeavesForTheMenu) {
  Open("game");
  Click("IcoSetup");
  T().Frames(1);
  ASSERT_NE(T().Find("PanelSetup"), nullptr);
  Click("CloseSetup");
  T().Frames(1);
  EXPECT_EQ(T().Find("PanelSetup"), nullptr);

  Click("IcoSetup");
  T().Frames(1);
  Click("ButtonMainMenu");
  // In a chapter the same button does load a scene, so the loading panel appears, unlike over the
  // menu.
  EXPECT_EQ(CountNamed("PanelLoad"), 1);
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
}

}  // namespace
