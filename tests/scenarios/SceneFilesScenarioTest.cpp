// Broken or hostile scene and prefab files met through the runner: absurd numbers, a prefab that
// multiplies itself, and things that are not files where a file should be. Each fails with the file
// and what is wrong, quickly, and never takes the process down; a big but sane level still bakes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene_io/Resources.h"
#include "engine/nav/NavRuntime.h"
#include "frontend/headless/Runner.h"

namespace fs = std::filesystem;

namespace {

std::string Wall(const std::string& placement) {
  return R"({"objects":[
    {"name":"floor","position":[0,-0.1,0],"components":[{"type":"BoxCollider","size":[20,0.2,20],"nav":"walkable"}]},
    {"name":"wall",)" + placement + R"(,"components":[{"type":"BoxCollider","nav":"obstacle"}]}]})";
}

// A square floor `metres` across with a wall through its middle, open at one end.
std::string Outdoor(int metres) {
  const std::string m = std::to_string(metres), half = std::to_string(metres / 2);
  return R"({"objects":[
    {"name":"ground","scale":[)" + m + ",1," + m + R"(],
     "components":[{"type":"BoxCollider","size":[1,0.2,1],"center":[0,-0.1,0],"nav":"walkable"}]},
    {"name":"hedge","position":[0,1,-5],"scale":[0.5,2,)" + std::to_string(metres - 10) + R"(],
     "components":[{"type":"BoxCollider","nav":"obstacle"}]},
    {"name":"far","position":[)" + half + ",0," + half + "]}]}";
}

class SceneFilesScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-scenefiles-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assets_ = pattern;
    fs::create_directories(assets_ / "scenes");
    fs::create_directories(assets_ / "resources");
  }
  void TearDown() override {
    runner_.reset();
    std::error_code ec;
    fs::remove_all(assets_, ec);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(assets_ / rel) << text; }
  // Starts the runner on `scene`; the error when it did not load.
  std::string Start(const std::string& scene) {
    headless::RunnerOptions options;
    options.scene = scene;
    options.assetsDir = assets_.string();
    runner_.reset();  // one engine at a time
    runner_ = std::make_unique<headless::Runner>(options, out_);
    return runner_->Start() ? "" : runner_->error();
  }
  std::string File(const std::string& rel) { return (assets_ / rel).string(); }

  fs::path assets_;
  std::ostringstream out_;
  std::unique_ptr<headless::Runner> runner_;
};

TEST_F(SceneFilesScenarioTest, AbsurdPlacementsAreErrorsNamingFileAndPath) {
  struct Case {
    const char* placement;
    const char* error;  // after "<file>: "
  } cases[] = {
      {R"("scale":[1e9,3,1e9])", "/objects/1/scale: out of range"},
      {R"("scale":[1,3,-20000])", "/objects/1/scale: out of range"},
      {R"("position":[0,1e39,0])", "/objects/1/position/1: number too large"},
      {R"("position":[0,0,12000])", "/objects/1/position: out of range"},
      {R"("rotation":[0,1e30,0])", "/objects/1/rotation: out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    Write("scenes/bad.json", Wall(c.placement));
    const std::string error = Start("bad");
    EXPECT_EQ(error.rfind(File("scenes/bad.json") + ": " + c.error, 0), 0u) << error;
  }
  // The same numbers arriving through a prefab name the prefab's file.
  Write("resources/wall.json", R"({"name":"w","scale":[1e9,3,1e9]})");
  Write("scenes/prefabbed.json", R"({"objects":[{"prefab":"wall"}]})");
  const std::string error = Start("prefabbed");
  EXPECT_EQ(error.rfind(File("resources/wall.json") + ": /scale: out of range", 0), 0u) << error;
}

TEST_F(SceneFilesScenarioTest, ABakeTooLargeIsRefusedWhileABigOutdoorLevelBakes) {
  Write("scenes/outdoor.json", Outdoor(120));
  ASSERT_EQ(Start("outdoor"), "");
  std::vector<engine::Vec3> corners;
  EXPECT_TRUE(engine::FindNavPath({-55, 0, -55}, {55, 0, 55}, corners));
  EXPECT_GT(corners.size(), 2u);  // around the hedge

  // Placements within the file bounds, but a level of 4 km²: the bake says so instead of allocating it.
  Write("scenes/huge.json", Outdoor(2000));
  ASSERT_EQ(Start("huge"), "");
  EXPECT_FALSE(engine::FindNavPath({-55, 0, -55}, {55, 0, 55}, corners));
  EXPECT_NE(out_.str().find("nav: scene \\\"huge\\\": baking the navmesh failed: navmesh bake: the level spans 2000 x 2000 m"),
            std::string::npos)
      << out_.str();
}

TEST_F(SceneFilesScenarioTest, APrefabThatFansOutStopsAtTheObjectBound) {
  // Six levels of ten children each: 111,111 objects if nothing stopped it.
  for (int level = 0; level < 5; ++level) {
    std::string fan = R"({"name":"fan","children":[)";
    for (int i = 0; i < 10; ++i) fan += std::string(i ? "," : "") + R"({"prefab":"fan)" + std::to_string(level + 1) + "\"}";
    Write("resources/fan" + std::to_string(level) + ".json", fan + "]}");
  }
  Write("resources/fan5.json", R"({"name":"leaf"})");
  Write("scenes/fanned.json", R"({"objects":[{"name":"top","prefab":"fan0"}]})");
  const std::string error = Start("fanned");
  EXPECT_EQ(error.rfind(File("resources/fan5.json") + ": /: more than 20000 objects in one load of " +
                            File("scenes/fanned.json"), 0),
            0u)
      << error;
  EXPECT_EQ(runner_->Find("leaf"), nullptr);  // nothing of the failed load is left
}

TEST_F(SceneFilesScenarioTest, OnlyRegularFilesOfBoundedSizeAreRead) {
  fs::create_symlink("/dev/zero", assets_ / "scenes/zero.json");
  ASSERT_EQ(::mkfifo((assets_ / "scenes/fifo.json").c_str(), 0600), 0);
  fs::create_directory(assets_ / "scenes/folder.json");
  {
    std::ofstream(assets_ / "scenes/big.json") << R"({"objects":[]})";
    fs::resize_file(assets_ / "scenes/big.json", (16u << 20) + 1);
  }
  fs::create_symlink("/dev/zero", assets_ / "resources/zero.json");
  Write("scenes/uses_zero.json", R"({"objects":[{"prefab":"zero"}]})");
  struct Case {
    const char* scene;
    std::string error;
  } cases[] = {
      {"zero", File("scenes/zero.json") + ": cannot be read: is a link to something that is a character device"},
      {"fifo", File("scenes/fifo.json") + ": cannot be read: is a FIFO"},
      {"folder", File("scenes/folder.json") + ": cannot be read: is a directory"},
      {"big", File("scenes/big.json") + ": cannot be read: is larger than 16 MiB"},
      {"uses_zero", File("scenes/uses_zero.json") + ": /objects/0/prefab: " + File("resources/zero.json") +
                        ": cannot be read: is a link to something that is a character device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::string error = Start(c.scene);
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  // Nor does a device count as an existing resource.
  Write("scenes/empty.json", R"({"objects":[]})");
  ASSERT_EQ(Start("empty"), "");
  EXPECT_FALSE(runner_->engine().resources().Exists("zero"));
}

}  // namespace
