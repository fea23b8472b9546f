// Chapter two's two ways out, played by the shipped scripts tests/playthroughs/boat.txt and bridge.txt: from
// the main menu through the fly-over, the yard with all three hunters on their rounds, the shed, the loft and
// the dark door, away by boat or over the mended bridge, through the ending's panels and back to the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/net/TestHttpServer.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Whole(const nlohmann::json& j) { return j.is_string() ? std::atoi(j.get<std::string>().c_str()) : j.get<int>(); }

struct Escape {
  const char* script;
  const char* achievement;  // the one this way out earns
  const char* other;        // the other way's, which must stay 0
  int final2;               // VariblesGlobal::game2_Final: which ending "final2" plays
};
void PrintTo(const Escape& e, std::ostream* os) { *os << e.script; }

class RiverEscapePlaythrough : public ::testing::TestWithParam<std::tuple<Escape, unsigned>> {
 protected:
  void SetUp() override {
    VariblesGlobal::Reset();
    std::string pattern = (fs::temp_directory_path() / "tarnwick-river-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
    VariblesGlobal::Reset();
  }
  fs::path dataDir_;
};

// Each seed puts the random items elsewhere in the yard and sends the dog to other patrol points.
TEST_P(RiverEscapePlaythrough, FromTheMainMenuThroughTheEndingBackToTheMenu) {
  const auto& [escape, seed] = GetParam();
  const fs::path path = fs::path(TARNWICK_ASSETS_DIR).parent_path() / "tests" / "playthroughs" / escape.script;
  const std::string script = Slurp(path);
  ASSERT_FALSE(script.empty()) << path << " is missing";

  TestHttpServer online(TestHttpServer::Mode::Reply, 204);  // the menu's connectivity check stays quiet
  headless::RunnerOptions options;
  options.scene = "main";
  options.seed = seed;
  options.dataDir = dataDir_.string();
  options.probeUrl = online.Url();
  options.language = "English";
  std::ostringstream out;
  headless::Runner runner(options, out);
  ASSERT_TRUE(runner.Start()) << runner.error();
  ASSERT_TRUE(runner.RunScript(script)) << runner.error() << "\n"
                                        << out.str().substr(out.str().size() > 1500 ? out.str().size() - 1500 : 0);

  const std::string log = out.str();
  const size_t yard = log.find(R"("event":"scene","name":"game2")");
  ASSERT_NE(yard, std::string::npos) << "chapter two never loaded";
  EXPECT_EQ(log.find(R"("event":"scene","name":"game2")", yard + 1), std::string::npos) << "the chapter started again";
  const size_t ending = log.find(R"("event":"scene","name":"final2")", yard);
  ASSERT_NE(ending, std::string::npos) << "never got away";
  EXPECT_NE(log.find(R"("event":"scene","name":"main")", ending), std::string::npos) << "the ending's button did not lead home";
  EXPECT_EQ(runner.engine().activeScene().name(), "main");
  EXPECT_EQ(VariblesGlobal::GameMode, 0) << "played in ghost mode";
  EXPECT_EQ(VariblesGlobal::Death, 0);
  EXPECT_EQ(VariblesGlobal::game2_Final, escape.final2);

  const fs::path save = dataDir_ / "saves" / "save.txt.json";
  ASSERT_TRUE(fs::exists(save)) << "nothing was saved";
  const nlohmann::json progress = nlohmann::json::parse(Slurp(save), nullptr, false);
  ASSERT_TRUE(progress.is_object()) << Slurp(save);
  EXPECT_EQ(Whole(progress[escape.achievement]), 1) << progress.dump();
  EXPECT_EQ(Whole(progress[escape.other]), 0) << progress.dump();
  EXPECT_GE(Whole(progress["Level"]), 2) << progress.dump();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RiverEscapePlaythrough,
                         ::testing::Combine(::testing::Values(Escape{"boat.txt", "Achievement3", "Achievement2", 0},
                                                              Escape{"bridge.txt", "Achievement2", "Achievement3", 1}),
                                            ::testing::Values(1u, 3u, 7u)),
                         [](const auto& info) {
                           const std::string script = std::get<0>(info.param).script;
                           return script.substr(0, script.find('.')) + "_seed" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
