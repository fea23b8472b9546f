/*
 * Drives the main menu through its buttons and checks what the player would see: labels, hidden
 * panels, moved artwork, the scene each button leads to and the chosen language. Each test opens
 * the scene through the fixture, which loads it and runs the frame in which its objects start,
 * then clicks by name and reads the result. Language, selections and achievements live in static
 * state that outlasts a scene load, so several tests set that state first or reset it halfway.
 */
#include "MenuFixture.h"
#include "engine/ui/UiSystem.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

using MainMenuTest = MenuFixture;

TEST_F(MainMenuTest, StartLabelsTheMenuAndHidesItsPanels) {
  // Both selections get a value before the menu opens, so the empty strings checked below can come
  // only from the menu's start and not from their defaults.
  VariblesGlobal::SelectObject = "canoePaddle";
  VariblesGlobal::SelectObjectOld = "Wrench";
  Open("main");
  EXPECT_EQ(TextOf("TextStart"), VariblesGlobalText::Text25);
  EXPECT_EQ(TextOf("TextSetting"), VariblesGlobalText::Text26);
  // Without this check, the label comparisons would also pass if the text table had not been
  // filled and both sides were empty.
  EXPECT_FALSE(VariblesGlobalText::Text25.empty());
  EXPECT_EQ(TextOf("TextVersion"), "ver. " + engine::Application::version());
  EXPECT_FALSE(Shown("PanelLanguage"));
  EXPECT_FALSE(Shown("PanelAchievements"));
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_EQ(VariblesGlobal::SelectObjectOld, "");

  // A click runs its handler at once, so the panels are checked without running a frame in
  // between.
  Click("ShowLanguagePanel");
  EXPECT_TRUE(Shown("PanelLanguage"));
  Click("ShowAchivments");
  EXPECT_TRUE(Shown("PanelAchievements"));
  Click("HideAchivements");
  EXPECT_FALSE(Shown("PanelAchievements"));
}

TEST_F(MainMenuTest, Panel2IsHiddenOnlyOnTheFirstMenuOfTheProcess) {
  Open("main");
  EXPECT_FALSE(Shown("Panel2"));
  // The counter is static and survives the trip to the settings screen and back. It reads 1 after
  // the first start, and the second start in the same process must leave Panel2 alone.
  EXPECT_EQ(VariblesGlobal::MainMenuLoadCols, 1);
  Click("Showsetup");
  // One frame is enough for the scene to change; the second gives the new scene's objects a full
  // frame to start before anything in them is clicked or read.
  T().Frames(2);
  ASSERT_EQ(SceneName(), "PanelSetup");
  Click("ButtonMainMenu");
  T().Frames(2);
  ASSERT_EQ(SceneName(), "main");
  EXPECT_TRUE(Shown("Panel2"));  // as the scene has it
}

TEST_F(MainMenuTest, BackgroundArtMovesOnScreenByWholePixelFractionsOfTheScreen) {
  // Neither size divides evenly: 1082 / 4 is 270.5 and 601 / 2 is 300.5. Fractional division would
  // put the art half a pixel away from the expected 270 and 300, far outside the 1e-3 tolerance.
  engine::EngineConfig config;
  config.screenWidth = 1082;
  config.screenHeight = 601;
  Begin(config);
  // Load is used in place of Open because no frame may run yet: the rectangles must be measured
  // before the menu's start moves the images.
  ASSERT_TRUE(T().Load("main"));
  // Where each image is drawn, in screen pixels (y down), before and after the menu starts.
  auto onScreen = [&](const char* name) {
    engine::ScreenRect r{};
    EXPECT_TRUE(T().engine().ui().ScreenRectOf(*Any(name), r)) << name;
    return r;
  };
  const engine::ScreenRect granny = onScreen("ImageBG_granny");
  const engine::ScreenRect grandpa = onScreen("ImageBG_grandpa");
  const engine::ScreenRect dog = onScreen("GermanDog");
  T().Frames(1);
  EXPECT_NEAR(onScreen("ImageBG_granny").x, granny.x - 270.0f, 1e-3);  // 1082 / 4, remainder dropped
  EXPECT_NEAR(onScreen("ImageBG_grandpa").x, grandpa.x - 270.0f, 1e-3);
  EXPECT_NEAR(onScreen("ImageBG_granny").y, granny.y, 1e-3);
  EXPECT_NEAR(onScreen("GermanDog").y, dog.y + 300.0f, 1e-3);  // 601 / 2, down the screen
  EXPECT_NEAR(onScreen("GermanDog").x, dog.x, 1e-3);
  EXPECT_NEAR(onScreen("GermanDog").width, dog.width, 1e-3);
}

TEST_F(MainMenuTest, ButtonsLeadToTheirScreensWithoutALoadingPanel) {
  const std::pair<const char*, const char*> cases[] = {
      {"loadscnes1", "pregame"}, {"Showsetup", "PanelSetup"}, {"ShowPolicy", "Policy"}};
  for (const auto& [button, scene] : cases) {
    SCOPED_TRACE(button);
    Open("main");
    Click(button);
    // This has to be checked before the next frame. A loading panel would be added during the
    // click itself, and the scene change would then take it away with the old scene.
    EXPECT_EQ(CountNamed("PanelLoad"), 0);
    T().Frames(1);
    EXPECT_EQ(SceneName(), scene);
  }
}

TEST_F(MainMenuTest, RateOpensTheStoreWebPageAndExitQuits) {
  Open("main");
  Click("RateGame");
  // The whole list is compared, so a second address opened by the same click would fail too.
  EXPECT_EQ(urls, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.velmo.Tarnwickhollow"}));
  Click("ExitApp");
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MainMenuTest, AchievementsPanelKeepsOnlyTheTicksEarned) {
  // One achievement out of four is earned, and it is neither the first nor the last, so a tick
  // tied to the wrong field would show up.
  VariblesGlobal::Achievement3 = 1;
  Open("main");
  Click("ShowAchivments");
  T().Frames(1);
  // Any finds inactive objects as well, so a null result means that the unearned tick is gone from
  // the scene and not just hidden.
  EXPECT_EQ(Any("Acheck1"), nullptr);
  EXPECT_EQ(Any("Acheck2"), nullptr);
  EXPECT_NE(Any("Acheck3"), nullptr);
  EXPECT_EQ(Any("Acheck4"), nullptr);
  // Each label matches its field: car, bridge, boat, radio.
  EXPECT_EQ(TextOf("TextAchive1"), VariblesGlobalText::Text58);
  // The text numbers cross here: the second label uses Text60 and the third Text59. Putting them
  // in numeric order would swap bridge and boat.
  EXPECT_EQ(TextOf("TextAchive2"), VariblesGlobalText::Text60);
  EXPECT_EQ(TextOf("TextAchive3"), VariblesGlobalText::Text59);
  EXPECT_EQ(TextOf("TextAchive4"), VariblesGlobalText::Text61);
  // If these two texts were equal, the checks above could not notice a swap.
  EXPECT_NE(VariblesGlobalText::Text59, VariblesGlobalText::Text60);
}

TEST_F(MainMenuTest, LanguageChoiceRebuildsTheMenuForTheRestOfTheProcess) {
  // The device language is set before the menu opens because no choice has been made yet and the
  // first labels follow the device. The Russian label is kept as the reference for the last check.
  engine::Application::SetSystemLanguage("Russian");
  Open("main");
  const std::string russian = TextOf("TextStart");
  Click("ShowLanguagePanel");
  Click("aEnglish");
  T().Frames(2);
  EXPECT_EQ(VariblesGlobal::SelectLanguage, "English");
  EXPECT_EQ(TextOf("TextStart"), "START");
  EXPECT_NE(russian, "START");
  EXPECT_FALSE(Shown("PanelLanguage"));  // the reload closed it

  // Back without a choice keeps it; the same choice again changes nothing.
  for (const char* button : {"BackButon", "aEnglish"}) {
    SCOPED_TRACE(button);
    Click("ShowLanguagePanel");
    Click(button);
    T().Frames(2);
    EXPECT_EQ(TextOf("TextStart"), "START");
    EXPECT_EQ(VariblesGlobal::SelectLanguage, "English");
  }

  // A new process follows the device again.
  game::ResetStatics();
  // The reset drops the choice made by button but not the device language, so the label must match
  // the Russian one read at the beginning.
  Open("main");
  EXPECT_EQ(TextOf("TextStart"), russian);
}

TEST_F(MainMenuTest, EachLanguageButtonSetsItsName) {
  const std::pair<const char*, const char*> cases[] = {{"aEnglish", "English"}, {"aGerman", "German"},
                                                       {"aRussian", "Russian"}, {"aSpanish", "Spanish"},
                                                       {"aTurkish", "Turkish"}, {"aJapanese", "Japanese"}};
  Open("main");
  for (const auto& [button, language] : cases) {
    SCOPED_TRACE(button);
    Click("ShowLanguagePanel");
    Click(button);
    // Each choice reloads the menu, so the next round works on the rebuilt scene, where the
    // language panel is closed and has to be opened again.
    T().Frames(2);
    EXPECT_EQ(VariblesGlobal::SelectLanguage, language);
    // The expected text is read after the reload, so this shows that the label was rebuilt from
    // the current table, whatever the wording in that language.
    EXPECT_EQ(TextOf("TextStart"), VariblesGlobalText::Text25);
  }
}

}  // namespace
