/*
 * Checks the death panel and the safe zone panel on a bare canvas, without loading a game scene.
 * Each test creates its panel from a resource, runs a frame so that it starts, then reads labels
 * and clicks.
 */
#include "MenuFixture.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/InstantiateOnCanvas.h"

namespace {

class PanelsTest : public MenuFixture {
 protected:
  void SetUp() override {
    // The base call creates the engine that T() returns, so it must come first. The frame
    // afterwards lets the text table start before a panel reads its labels.
    MenuFixture::SetUp();
    T().Build(R"({"objects": [{"name": "VariblesGlobalText", "components": [{"type": "VariblesGlobalText"}]},
                              {"name": "Canvas", "components": [{"type": "Canvas"}]}]})");
    T().Frames(1);
  }
};

TEST_F(PanelsTest, DeathPanelOffersTheMenuFromFiveSecondsOnAndKeepsOffering) {
  ASSERT_NE(InstantiateOnCanvas("UI/PanelDeath", "mPanelDead"), nullptr);
  T().Frames(1);
  EXPECT_EQ(TextOf("TextMainMenu"), VariblesGlobalText::Text31);
  EXPECT_FALSE(Shown("MainMenu"));
  // With the starting frame this is about 4.82 s; the next 0.3 s crosses the five second mark.
  T().Seconds(4.8f);
  EXPECT_FALSE(Shown("MainMenu"));
  T().Seconds(0.3f);
  EXPECT_TRUE(Shown("MainMenu"));
  T().Seconds(2.0f);
  EXPECT_TRUE(Shown("MainMenu"));
  Click("MainMenu");
  EXPECT_EQ(CountNamed("PanelLoad"), 0);
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
}

TEST_F(PanelsTest, SafeZonePanelAsksRatesInTheStoreAppAndCloses) {
  ASSERT_NE(InstantiateOnCanvas("UI/PanelSafeZone", "PanelSafeZone"), nullptr);
  T().Frames(1);
  EXPECT_EQ(TextOf("TextRateZone68"), VariblesGlobalText::Text33);
  EXPECT_EQ(TextOf("TextRateSafe"), VariblesGlobalText::Text34);
  EXPECT_EQ(TextOf("TextRateSafe2"), VariblesGlobalText::Text35);
  EXPECT_EQ(TextOf("TextCloseBtn"), VariblesGlobalText::Text32);
  Click("RateIt");
  EXPECT_EQ(urls, (std::vector<std::string>{"market://details?id=com.velmo.Tarnwickhollow"}));
  T().Frames(1);
  EXPECT_NE(T().Find("PanelSafeZone"), nullptr);  // rating leaves it open
  Click("CloseRate");
  T().Frames(1);
  EXPECT_EQ(T().Find("PanelSafeZone"), nullptr);
}

}  // namespace
