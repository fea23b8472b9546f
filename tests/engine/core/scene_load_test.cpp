// Scene loads by name at the end of the frame, and the held-back asynchronous load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestEngine.h"
#include "engine/core/Engine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Survivor {
  static inline int count = 0;  // a static of game code: scene loads must not touch it
};

class SceneLoadTest : public ::testing::Test {
 protected:
  // Static because it runs in the initializer of t, before SetUp. The process id in the directory
  // name keeps test processes running at the same time out of each other's files.
  static EngineConfig Config() {
    const fs::path dir = fs::temp_directory_path() / ("tarnwick-scenes-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    // The order in this list gives the build indices: "one" is 0 and "two" is 1.
    std::ofstream(dir / "scenes/build.json") << R"({"scenes":["one","two"]})";
    std::ofstream(dir / "scenes/one.json") << R"({"objects":[{"name":"in_one"}]})";
    std::ofstream(dir / "scenes/two.json") << R"({"objects":[{"name":"in_two"}]})";
    EngineConfig c;
    c.assetsDir = dir.string();
    return c;
  }
  testing_support::TestEngine t{Config()};
};

TEST_F(SceneLoadTest, LoadHappensAtTheEndOfTheFrame) {
  ASSERT_TRUE(t.Load("one"));
  Survivor::count = 7;
  GameObject* keep = Engine::Get().CreateObject("kept");
  // Marks the object to outlive the load. The object in_one has no such mark and goes away with
  // its scene.
  Engine::Get().DontDestroyOnLoad(keep);
  LoadScene("two");
  EXPECT_NE(t.Find("in_one"), nullptr);  // code after the call still sees the old scene
  t.Frames(1);
  EXPECT_EQ(ActiveScene().name(), "two");
  EXPECT_EQ(t.Find("in_one"), nullptr);
  EXPECT_NE(t.Find("in_two"), nullptr);
  EXPECT_NE(t.Find("kept"), nullptr);
  EXPECT_EQ(Survivor::count, 7);
  EXPECT_EQ(ActiveScene().buildIndex(), 1);
}

TEST_F(SceneLoadTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  ASSERT_TRUE(t.Load("one"));
  auto op = Engine::Get().LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // Several frames pass to show that the load stays held, with the old scene active, for as long
  // as activation is not allowed.
  t.Frames(3);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(ActiveScene().name(), "one");
  op->allowSceneActivation = true;
  t.Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(ActiveScene().name(), "two");
}

TEST_F(SceneLoadTest, BadBuildIndexIsDoneAtOnceAndChangesNothing) {
  ASSERT_TRUE(t.Load("one"));
  // The list has indices 0 and 1, so 5 is out of range. The caller still gets an operation it can
  // read, and one that waits on isDone doesn't hang.
  auto op = Engine::Get().LoadSceneAsync(5);
  EXPECT_TRUE(op->isDone);
  t.Frames(1);
  EXPECT_EQ(ActiveScene().name(), "one");
}

}  // namespace
