// Chapter two's two ways out, played by the shipped scripts tests/playthroughs/boat.txt and bridge.txt: from
// the main menu through the fly-over, the yard with all three hunters on their rounds, the shed, the loft and
// the dark door, away by boat or over the mended bridge, through the ending's panels and back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "Playthrough.h"
#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"

namespace fs = std::filesystem;

namespace {

using testing_support::Slurp;
using testing_support::Whole;

struct Escape {
  const char* script;
  const char* achievement;  // the one this way out earns
  const char* other;        // the other way's, which must stay 0
  int final2;               // VariblesGlobal::game2_Final: which ending "final2" plays
};
void PrintTo(const Escape& e, std::ostream* os) { *os << e.script; }

class RiverEscapePlaythrough
    : public testing_support::DataDirTest<::testing::TestWithParam<std::tuple<Escape, unsigned>>> {};

// Each seed puts the random items elsewhere in the yard and sends the dog to other patrol points.
TEST_P(RiverEscapePlaythrough, FromTheMainMenuThroughTheEndingBackToTheMenu) {
  const auto& [escape, seed] = GetParam();
  const fs::path path = testing_support::PlaythroughScript(escape.script);
  const std::string script = Slurp(path);
  ASSERT_FALSE(script.empty()) << path << " is missing";

  testing_support::ScriptRun run(testing_support::FromTheMenu(dataDir_, seed));
  ASSERT_TRUE(run.Play(script));

  const std::string log = run.log();
  const size_t yard = log.find(R"("event":"scene","name":"game2")");
  ASSERT_NE(yard, std::string::npos) << "chapter two never loaded";
  EXPECT_EQ(log.find(R"("event":"scene","name":"game2")", yard + 1), std::string::npos) << "the chapter started again";
  const size_t ending = log.find(R"("event":"scene","name":"final2")", yard);
  ASSERT_NE(ending, std::string::npos) << "never got away";
  EXPECT_NE(log.find(R"("event":"scene","name":"main")", ending), std::string::npos) << "the ending's button did not lead home";
  EXPECT_EQ(run.runner().engine().activeScene().name(), "main");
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
