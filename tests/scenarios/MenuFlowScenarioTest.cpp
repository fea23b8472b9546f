// The menus played as a person would, through the runner: real clicks on the real scenes.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/net/TestHttpServer.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace {

// The connectivity check answers from a loopback server, so the "no internet" panel stays away.
headless::RunnerOptions MenuOptions(const TestHttpServer& online) {
  headless::RunnerOptions o;
  o.scene = "main";
  o.probeUrl = online.Url();
  o.traceObjects = true;
  return o;
}

TEST(MenuFlowScenario, StartChooseHardAndLoadChapterTwoBehindTheLoadingPanel) {
  TestHttpServer online(TestHttpServer::Mode::Reply, 204);
  std::ostringstream out;
  headless::Runner runner(MenuOptions(online), out);
  ASSERT_TRUE(runner.Start()) << runner.error();
  const char* script =
      "frames 2\n"
      "click loadscnes1\n"
      "frames 1\n"
      "click SelectHard\n"
      "click StartGame\n"
      "frames 2\n"
      "click Chapter2\n"
      "wait 1.2\n"
      "dump\n";
  ASSERT_TRUE(runner.RunScript(script)) << runner.error() << "\n" << out.str();
  const std::string log = out.str();
  const auto scene = [&](const char* name) { return log.find(std::string("\"event\":\"scene\",\"name\":\"") + name + "\""); };
  ASSERT_NE(scene("pregame"), std::string::npos);
  ASSERT_NE(scene("chapters"), std::string::npos);
  ASSERT_NE(scene("game2"), std::string::npos);
  EXPECT_LT(scene("pregame"), scene("chapters"));
  EXPECT_LT(scene("chapters"), scene("game2"));
  // The loading panel went up on the chapter screen before the chapter loaded.
  const size_t panel = log.find("\"event\":\"created\",\"name\":\"PanelLoad\"", scene("chapters"));
  EXPECT_LT(panel, scene("game2"));
  EXPECT_EQ(runner.engine().activeScene().name(), "game2");
  EXPECT_EQ(VariblesGlobal::GameMode, 2);
  EXPECT_FLOAT_EQ(VariblesGlobal::SpeedKick, 750.0f);
  EXPECT_EQ(VariblesGlobal::CODEnumberGenerate.size(), 4u);
}

TEST(MenuFlowScenario, LanguagePanelSwitchesTheMenuLabels) {
  TestHttpServer online(TestHttpServer::Mode::Reply, 204);
  std::ostringstream out;
  headless::Runner runner(MenuOptions(online), out);
  ASSERT_TRUE(runner.Start()) << runner.error();
  ASSERT_TRUE(runner.RunScript("frames 2\nclick ShowLanguagePanel\nframes 1\nclick aGerman\nframes 2\n"
                               "dump objects TextStart TextSetting\n"))
      << runner.error();
  EXPECT_NE(out.str().find("\"TextSetting\":{\"active\":true"), std::string::npos);
  EXPECT_NE(out.str().find("\"text\":\"EISTELLUNGEN\""), std::string::npos) << out.str().substr(out.str().size() - 600);
}

}  // namespace
