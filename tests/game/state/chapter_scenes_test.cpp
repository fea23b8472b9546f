#include <string>

#include "TestEngine.h"

namespace {

// Every chapter must load and run without a behaviour missing an object it looks up.
TEST(ChapterScenes, LoadAndRunWithoutAMissingObject) {
  for (const char* scene : {"game", "game2", "game3"}) {
    SCOPED_TRACE(scene);
    testing_support::TestEngine t;
    ASSERT_TRUE(t.Load(scene));
    t.Frames(5);
    for (const auto& line : engine::log::Kept()) {
      EXPECT_EQ(line.find("no object named"), std::string::npos) << line;
      EXPECT_EQ(line.find("no spawn point"), std::string::npos) << line;
      EXPECT_EQ(line.find(" has no "), std::string::npos) << line;
    }
  }
}

TEST(ChapterScenes, GameIsBuildIndexOne) {
  testing_support::TestEngine t;
  ASSERT_GE(t.engine().buildScenes().size(), 2u);
  EXPECT_EQ(t.engine().buildScenes()[1], "game");
}

}  // namespace
