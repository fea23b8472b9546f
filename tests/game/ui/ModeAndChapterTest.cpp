/*
 * Checks the way from the mode screen to a chapter. The mode screen writes the chosen mode to
 * static state and shows it through a description and a ticked image, and the chapter screen
 * starts a delayed load behind a loading panel. Timing is counted in frames of 1/60 s.
 */
#include "MenuFixture.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

using ModeAndChapterTest = MenuFixture;

TEST_F(ModeAndChapterTest, EveryVisitOfTheModeScreenStartsInClassic) {
  VariblesGlobal::GameMode = 2;  // chosen on an earlier visit
  Open("pregame");
  EXPECT_EQ(VariblesGlobal::GameMode, 1);
  EXPECT_EQ(TextOf("TextDesc"), VariblesGlobalText::Text41);
  EXPECT_EQ(TextOf("TextTitle"), VariblesGlobalText::Text43);
  EXPECT_EQ(TextOf("TextHard"), VariblesGlobalText::Text39);
  EXPECT_EQ(TextOf("TextEasy"), VariblesGlobalText::Text55);

  Click("StartGame");
  // The panel is counted before the frame that changes the scene, because it belongs to the old
  // one.
  EXPECT_EQ(CountNamed("PanelLoad"), 1);
  T().Frames(1);
  EXPECT_EQ(SceneName(), "chapters");
  EXPECT_EQ(VariblesGlobal::GameMode, 1);
}

TEST_F(ModeAndChapterTest, ModeButtonTicksItsImageSetsTheModeAndDescribesIt) {
  struct Case {
    const char* button;
    const char* image;
    int mode;
    const std::string* description;
  };
  // Classic comes last because the screen opens in it; after Easy, selecting it is a real change.
  const Case cases[] = {{"SelectGhost", "Ghost", 0, &VariblesGlobalText::Text40},
                        {"SelectHard", "Hard", 2, &VariblesGlobalText::Text42},
                        {"SelectEasy", "Easy", 3, &VariblesGlobalText::Text56},
                        {"SelectClassic", "Classic", 1, &VariblesGlobalText::Text41}};
  Open("pregame");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Click(c.button);
    EXPECT_EQ(VariblesGlobal::GameMode, c.mode);
    EXPECT_EQ(TextOf("TextDesc"), *c.description);
    // All four images are checked after each press, so the tick left by the previous choice must
    // have been cleared.
    for (const char* image : {"Ghost", "Easy", "Classic", "Hard"}) {
      EXPECT_EQ(SpriteOf(image), std::string(image) == c.image ? "round" : "") << image;
    }
  }
}

TEST_F(ModeAndChapterTest, ChapterLoadsOneSecondAfterTheFirstPressBehindTheLoadingPanel) {
  const std::pair<const char*, const char*> cases[] = {{"Chapter1", "game"}, {"Chapter2", "game2"}, {"Chapter3", "game3"}};
  for (const auto& [button, scene] : cases) {
    SCOPED_TRACE(button);
    Open("chapters");  // a fresh device: no level needed for any chapter
    Click(button);
    EXPECT_EQ(CountNamed("PanelLoad"), 1);
    // 55 frames are about 0.92 s, still short of the second; ten more make about 1.08 s, just past
    // it.
    T().Frames(55);
    EXPECT_EQ(SceneName(), "chapters");
    T().Frames(10);
    EXPECT_EQ(SceneName(), scene);
  }
}

TEST_F(ModeAndChapterTest, SecondPressWithinTheSecondSwitchesTheTargetButNotTheTimer) {
  Open("chapters");
  Click("Chapter1");
  T().Frames(30);
  Click("Chapter2");
  EXPECT_EQ(CountNamed("PanelLoad"), 2);
  // This makes 55 frames since the first press. A timer restarted by the second press would not
  // run out until frame 90, so the change seen by frame 65 belongs to the first.
  T().Frames(25);
  EXPECT_EQ(SceneName(), "chapters");
  T().Frames(10);  // 65 frames after the first press, 35 after the second
  EXPECT_EQ(SceneName(), "game2");
}

}  // namespace
