// What tarnwick-sim prints for the chapter start-up, the dog's barks, a message box and a bad script,
// read back line by line as a tool reading its output would.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace {

using Json = nlohmann::ordered_json;  // keeps the printed key order

struct Output {
  bool ok = false;
  std::string error;
  std::string text;
  std::vector<Json> lines;

  std::vector<Json> Events(const std::string& kind) const {
    std::vector<Json> out;
    for (const Json& j : lines) {
      if (j["event"] == kind) out.push_back(j);
    }
    return out;
  }
};

headless::RunnerOptions Options(const std::string& scene, unsigned seed = 1) {
  headless::RunnerOptions o;
  o.scene = scene;
  o.seed = seed;
  o.language = "English";
  return o;
}

Output Play(const headless::RunnerOptions& options, const std::string& script) {
  std::ostringstream out;
  Output run;
  {
    headless::Runner runner(options, out);
    run.ok = runner.Start() && runner.RunScript(script);
    run.error = runner.error();
  }
  run.text = out.str();
  std::istringstream in(run.text);
  for (std::string line; std::getline(in, line);) run.lines.push_back(Json::parse(line));
  return run;
}

TEST(RunnerOutput, ChapterOneStartsAFreshRunAndTheDumpsShowIt) {
  const char* script =
      "dump texts objects textcode\n"
      "frames 1\n"
      "dump texts objects textcode PanelBlock\n"
      "set Sensitivity 0.55\n"
      "set game2_meatCoor 1 2.5 -3\n"
      "dump\n";
  const Output run = Play(Options("game", 11), script);
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines[0]["event"], "scene");
  EXPECT_EQ(run.lines[0]["name"], "game");
  for (const Json& j : run.lines) {
    EXPECT_TRUE(j.contains("t") && j.contains("frame")) << j.dump();
  }

  const std::vector<Json> states = run.Events("state");
  ASSERT_EQ(states.size(), 3u);
  // Before the first frame: a fresh process, nothing started yet.
  const Json& before = states[0];
  EXPECT_EQ(before["frame"], 0);
  EXPECT_EQ(before["scene"], "game");
  EXPECT_EQ(before["globals"]["CODEnumberGenerate"], "");
  EXPECT_EQ(before["texts"]["Text1"], "");
  EXPECT_EQ(before["objects"]["textcode"]["text"], "0000");
  // Every global by name, in declaration order, floats as plain numbers and the vector as an array.
  std::vector<std::string> names;
  for (const auto& item : before["globals"].items()) names.push_back(item.key());
  const auto& fields = VariblesGlobal::Fields();
  ASSERT_EQ(names.size(), fields.size());
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(names[i], fields[i].name) << i;
  EXPECT_EQ(before["globals"]["Sensitivity"], 0.4);
  EXPECT_EQ(before["globals"]["SpeedKick"], 350.0);
  EXPECT_EQ(before["globals"]["game2_meatCoor"], Json::array({0.0, 0.0, 0.0}));
  EXPECT_EQ(before["texts"].size(), 63u);

  // After the start-up: the new code on the record and the sign, the blocking panel gone.
  const Json& after = states[1];
  const std::string code = after["globals"]["CODEnumberGenerate"];
  ASSERT_EQ(code.size(), 4u);
  EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(after["objects"]["textcode"]["text"], code);
  EXPECT_TRUE(after["objects"]["PanelBlock"].is_null());
  EXPECT_EQ(after["texts"]["Text1"], "No more bullets.");

  EXPECT_EQ(states[2]["globals"]["Sensitivity"], 0.55);
  EXPECT_EQ(states[2]["globals"]["game2_meatCoor"], Json::array({1.0, 2.5, -3.0}));
  EXPECT_FALSE(states[2].contains("texts"));

  // Same seed, same output; another seed draws another code.
  EXPECT_EQ(Play(Options("game", 11), script).text, run.text);
  const Output other = Play(Options("game", 12), script);
  ASSERT_TRUE(other.ok) << other.error;
  EXPECT_NE(other.Events("state")[1]["globals"]["CODEnumberGenerate"], code);
}

TEST(RunnerOutput, DogChapterBarksAtFifteenAndThirtyEightSecondsWhereTheDogIs) {
  // Ghost mode: nobody hunts the player, so the dog keeps to the old man's side on the porch.
  const Output run = Play(Options("game2"), "set GameMode 0\nwait 40\ndump objects DogGrandPa\n");
  ASSERT_TRUE(run.ok) << run.error;
  std::vector<Json> barks;
  for (const Json& s : run.Events("sound")) {
    if (s["path"] == "sound/soundDogVoice") barks.push_back(s);
  }
  ASSERT_EQ(barks.size(), 2u);
  const Json dog = run.Events("state")[0]["objects"]["DogGrandPa"]["position"];
  const float marks[] = {15.0f, 38.0f};
  for (size_t i = 0; i < 2; ++i) {
    const float t = barks[i]["t"];
    EXPECT_GT(t, marks[i]);
    EXPECT_LT(t, marks[i] + 0.05f);  // the bark's first frame, or the one after it where the sound starts
    EXPECT_EQ(barks[i]["position"], dog);
  }
}

TEST(RunnerOutput, PickUpSentenceComesAsAMessageInTheDeviceLanguage) {
  // Seed 2 puts the screwdriver in the bedroom, where no hint on the way speaks first.
  headless::RunnerOptions options = Options("game", 2);
  options.language = "German";
  // After the intro's walk to the bench.
  const Output run = Play(options, "wait 15\nwalkto gm_screwdriver\naim gm_screwdriver\ntap gm_screwdriver\nframes 2\n");
  ASSERT_TRUE(run.ok) << run.error;
  const std::vector<Json> messages = run.Events("message");
  ASSERT_EQ(messages.size(), 1u) << run.text;
  EXPECT_EQ(messages[0]["text"], "Damit kann ich den Safe aufbrechen.");
}

TEST(RunnerOutput, BytesThatAreNotUtf8StillPrintOneJsonObjectALine) {
  // A scene name logged back, an object name dumped: each line must parse, with the bad bytes replaced.
  for (const char* script : {"load \xff\xfe\n", "dump objects \xc3 \x80\n"}) {
    SCOPED_TRACE(script);
    const Output run = Play(Options("main"), script);
    EXPECT_NE(run.text.find("\xef\xbf\xbd"), std::string::npos) << run.text;  // U+FFFD
  }
}

// A script reads what the game drew: the lock code, whole or digit by digit, and any other global.
TEST(RunnerOutput, ScriptLinesReadGlobalsInBraces) {
  const Output run = Play(Options("game", 5),
                          "frames 1\n"
                          "set infoboxText {CODEnumberGenerate}-{CODEnumberGenerate[0]}{CODEnumberGenerate[3]}\n"
                          "set Level {GameMode}\n"
                          "dump\n");
  ASSERT_TRUE(run.ok) << run.error;
  const Json state = run.Events("state").back()["globals"];
  const std::string code = state["CODEnumberGenerate"];
  ASSERT_EQ(code.size(), 4u);
  EXPECT_EQ(state["infoboxText"], code + "-" + code.substr(0, 1) + code.substr(3, 1));
  EXPECT_EQ(state["Level"], 1);
}

TEST(RunnerOutput, ScriptErrorsNameTheLineAndWhatWentWrong) {
  const struct {
    const char* script;
    const char* expected[2];
  } cases[] = {
      {"frames 1\nbogus 3\n", {"line 2", "unknown command \"bogus\""}},
      {"# comment\nload nosuch\n", {"line 2", "nosuch.json"}},
      {"press NoSuchThing\n", {"line 1", "\"NoSuchThing\""}},
      {"set NoField 1\n", {"line 1", "NoField"}},
      {"set GameMode hard\n", {"line 1", "GameMode"}},
      {"wait 1\nwait nan\n", {"line 2", "wait: expected seconds"}},
      {"wait -inf\n", {"line 1", "wait: expected seconds"}},
      {"wait 1e30\n", {"line 1", "wait: expected seconds"}},
      {"frames 1\nset CODEnumber {Nope}\n", {"line 2", "{Nope}: no global field"}},
      {"set CODEnumber {CODEnumberGenerate[4]}\n", {"line 1", "has no character 4"}},
      {"set CODEnumber {CODEnumberGenerate[x]}\n", {"line 1", "expected {FIELD} or {FIELD[INDEX]}"}},
      {"tap CodeKey{CODEnumberGenerate\n", {"line 1", "without"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const Output run = Play(Options("main"), c.script);
    EXPECT_FALSE(run.ok);
    for (const char* part : c.expected) EXPECT_NE(run.error.find(part), std::string::npos) << run.error;
  }
}

}  // namespace
