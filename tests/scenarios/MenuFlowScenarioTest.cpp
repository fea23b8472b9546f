// The menus played as a person would, through the runner: real clicks on the real scenes.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/TestHttpServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "frontend/headless/Runner.h"
#include "game/state/VariblesGlobal.h"

namespace {

// The connectivity check answers from a loopback server, so the "no internet" panel stays away.
headless::RunnerOptions MenuOptions(const TestHttpServer& online) {
  // The options keep only the server's address, so the server has to outlive the run: the tests
  // declare it before the runner, which is therefore destroyed first. Object tracing goes with the
  // chapter tests, which search the log for "created" lines.
  headless::RunnerOptions o;
  o.scene = "main";
  o.probeUrl = online.Url();
  o.traceObjects = true;
  return o;
}

// A machine without a network: the probe's address refuses the connection.
headless::RunnerOptions OfflineOptions() {
  headless::RunnerOptions o;
  o.scene = "main";
  o.probeUrl = "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/";
  return o;
}

// The game time `t` of the output line holding position `at`.
double TimeOf(const std::string& log, size_t at) {
  // The line begins just after the last newline at or before `at`; with no such newline the
  // position is on the first line, which begins at 0.
  const size_t line = log.rfind('\n', at) == std::string::npos ? 0 : log.rfind('\n', at) + 1;
  const size_t t = log.find("\"t\":", line);
  // A failed find gives npos, the largest size_t, so one comparison rejects both a missing time
  // and one that stands after `at`. The key `"t":` is four characters long, and stod stops at the
  // first character that is no part of the number: `"t":1.25,"frame"` gives 1.25.
  return t < at ? std::stod(log.substr(t + 4)) : -1.0;
}

// False for an object that does not exist as well as for one that is switched off, itself or
// through a parent.
bool Shown(headless::Runner& runner, const char* name) {
  engine::GameObject* o = runner.engine().activeScene().FindAny(name);
  return o && o->activeInHierarchy();
}

// Runs frames, letting real time pass for the refused connection, until the notice is up.
bool UntilOfflineNoticeShown(headless::Runner& runner) {
  // Frames advance game time but the refusal arrives in real time, so each turn does both. The
  // sleeps alone add up to at least three seconds before this gives up.
  for (int i = 0; i < 3000; ++i) {
    runner.RunFrames(1);
    if (Shown(runner, "PanelNoInternet")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// The walk starts at `o` itself, so an object counts as being within itself.
bool Within(const engine::GameObject& o, const engine::GameObject& ancestor) {
  for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &ancestor) return true;
  }
  return false;
}

// The shown buttons outside `notice` that a press reaches at their centre and at each corner.
std::vector<std::string> ReachableButtons(headless::Runner& runner, const engine::GameObject& notice) {
  // Names are gathered in the scene's object order, so two calls on the same scene can be compared
  // as plain vectors.
  std::vector<std::string> reached;
  engine::UiSystem& ui = runner.engine().ui();
  for (const auto& o : runner.engine().activeScene().objects()) {
    if (!o || o->destroyed() || !o->activeInHierarchy() || !o->GetComponent<engine::Button>()) continue;
    // The notice's own buttons are there only while it is up; counting them would make the lists
    // with and without it differ.
    if (Within(*o, notice)) continue;
    engine::ScreenRect r;
    if (!ui.ScreenRectOf(*o, r)) continue;
    // One pixel in from each edge, so that a point on the border is not taken by a neighbour. A
    // button at x 100 and 50 wide is pressed at 101, 125 and 149.
    const float x0 = r.x + 1.0f, x1 = r.x + r.width - 1.0f, y0 = r.y + 1.0f, y1 = r.y + r.height - 1.0f;
    bool everywhere = true;
    for (engine::Vec2 at : {engine::Vec2((x0 + x1) * 0.5f, (y0 + y1) * 0.5f), engine::Vec2(x0, y0), engine::Vec2(x1, y0),
                            engine::Vec2(x0, y1), engine::Vec2(x1, y1)}) {
      engine::GameObject* hit = ui.HitTest(at);
      // The topmost hit may be a child of the button, such as its label, and that still counts.
      // One covered point is enough to drop the button from the list.
      everywhere = everywhere && hit && Within(*hit, *o);
    }
    if (everywhere) reached.push_back(o->name);
  }
  return reached;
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
  // The closing quote is part of the search, so "game" would not match "game2". The result is the
  // first such event, or npos.
  const auto scene = [&](const char* name) { return log.find(std::string("\"event\":\"scene\",\"name\":\"") + name + "\""); };
  ASSERT_NE(scene("pregame"), std::string::npos);
  ASSERT_NE(scene("chapters"), std::string::npos);
  ASSERT_NE(scene("game2"), std::string::npos);
  EXPECT_LT(scene("pregame"), scene("chapters"));
  EXPECT_LT(scene("chapters"), scene("game2"));
  // The loading panel went up on the chapter screen before the chapter loaded.
  const size_t panel = log.find("\"event\":\"created\",\"name\":\"PanelLoad\"", scene("chapters"));
  // The search for the panel began at the chapters event, so this places it between the two
  // scenes; a panel that was never created gives npos and fails here too.
  EXPECT_LT(panel, scene("game2"));
  EXPECT_EQ(runner.engine().activeScene().name(), "game2");
  // The difficulty was picked two scene loads earlier, so these values must have outlasted both.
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

TEST(MenuFlowScenario, OfflineNoticeCoversNoMenuButtonOnAnyScreenShape) {
  struct Case {
    int w, h;
    const char* open;  // a menu panel opened first, or null
  };
  // The sizes cover 16:9, 4:3 and 20:9; the last three cases repeat two of these shapes with a
  // panel open over the menu.
  const Case cases[] = {{1920, 1080, nullptr},          {1280, 720, nullptr}, {1024, 768, nullptr},
                        {2400, 1080, nullptr},          {1280, 720, "ShowLanguagePanel"},
                        {1024, 768, "ShowLanguagePanel"}, {1280, 720, "ShowAchivments"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.open ? std::string(" ") + c.open : ""));
    headless::RunnerOptions options = OfflineOptions();
    options.screenWidth = c.w;
    options.screenHeight = c.h;
    std::ostringstream out;
    headless::Runner runner(options, out);
    ASSERT_TRUE(runner.Start()) << runner.error();
    ASSERT_TRUE(UntilOfflineNoticeShown(runner));
    // The panel is opened with the notice already up, so this click is itself made past the
    // notice.
    if (c.open) {
      ASSERT_TRUE(runner.RunScript(std::string("click ") + c.open + "\nframes 1\n")) << runner.error();
    }
    // The notice changes nothing a press reaches, bar its own Retry button.
    engine::GameObject& notice = *runner.engine().activeScene().FindAny("PanelNoInternet");
    // No frame runs between the two measurements, so the notice is the only thing that differs. It
    // is switched back on for the Retry check below.
    const std::vector<std::string> withNotice = ReachableButtons(runner, notice);
    notice.SetActive(false);
    const std::vector<std::string> without = ReachableButtons(runner, notice);
    notice.SetActive(true);
    // Two empty lists would be equal, so there must be something to reach in the first place.
    EXPECT_FALSE(without.empty());
    EXPECT_EQ(withNotice, without);
    // Its own Retry button still takes presses.
    engine::ScreenRect r;
    ASSERT_TRUE(runner.engine().ui().ScreenRectOf(*runner.Find("RetryButton"), r));
    engine::GameObject* hit = runner.engine().ui().HitTest({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "RetryButton");
  }
}

TEST(MenuFlowScenario, OfflineTheMenuButtonsStillWork) {
  struct Case {
    const char* script;
    const char* expect;  // a line of the output that shows the press worked
  };
  const Case cases[] = {
      {"click loadscnes1\nframes 1\n", "\"event\":\"scene\",\"name\":\"pregame\""},
      {"click Showsetup\nframes 1\n", "\"event\":\"scene\",\"name\":\"PanelSetup\""},
      {"click ShowLanguagePanel\nframes 1\nclick aGerman\nframes 2\ndump objects TextSetting\n",
       "\"text\":\"EISTELLUNGEN\""},
  };
  // A fresh runner for each case, so every script starts from the main menu with the notice up.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::ostringstream out;
    headless::Runner runner(OfflineOptions(), out);
    ASSERT_TRUE(runner.Start()) << runner.error();
    ASSERT_TRUE(UntilOfflineNoticeShown(runner));
    ASSERT_TRUE(runner.RunScript(c.script)) << runner.error();
    // The message shows the last 800 characters, or everything when there are fewer; the size is
    // unsigned, so it is compared before subtracting.
    EXPECT_NE(out.str().find(c.expect), std::string::npos) << out.str().substr(out.str().size() > 800 ? out.str().size() - 800 : 0);
  }
}

TEST(MenuFlowScenario, SecondChapterPressWithinTheSecondLoadsTheSecondChapter) {
  TestHttpServer online(TestHttpServer::Mode::Reply, 204);
  std::ostringstream out;
  headless::RunnerOptions options = MenuOptions(online);
  options.scene = "chapters";
  headless::Runner runner(options, out);
  ASSERT_TRUE(runner.Start()) << runner.error();
  // The script ends 1.2 s after the first press but only 0.7 s after the second. A timer restarted
  // by the second press would fire at 1.5 s, and game3 would not be up yet.
  ASSERT_TRUE(runner.RunScript("frames 1\nclick Chapter1\nwait 0.5\nclick Chapter3\nwait 0.7\n")) << runner.error();
  EXPECT_EQ(runner.engine().activeScene().name(), "game3") << out.str();
  const std::string log = out.str();
  const size_t first = log.find("\"event\":\"created\",\"name\":\"PanelLoad\"");
  ASSERT_NE(first, std::string::npos);
  const size_t second = log.find("\"event\":\"created\",\"name\":\"PanelLoad\"", first + 1);
  EXPECT_NE(second, std::string::npos) << "the second press added no loading panel";
  EXPECT_EQ(log.find("\"name\":\"game\""), std::string::npos) << "chapter one was loaded";
  // The timer counts from the first press: the load comes a second after it, not after the second press.
  const double pressed = TimeOf(log, first), loaded = TimeOf(log, log.find("\"name\":\"game3\""));
  // The creation of the first panel stands for the moment of the press. A restarted timer would
  // give about 1.5 here.
  EXPECT_GT(loaded - pressed, 0.99);
  EXPECT_LT(loaded - pressed, 1.1);
}

headless::RunnerOptions ChapterScreen(const TestHttpServer& online) {
  headless::RunnerOptions o = MenuOptions(online);
  o.scene = "chapters";
  return o;
}

TEST(MenuFlowScenario, ContinueLoadsChapterOneBehindTheProgressBar) {
  TestHttpServer online(TestHttpServer::Mode::Reply, 204);
  std::ostringstream out;
  headless::Runner runner(ChapterScreen(online), out);
  ASSERT_TRUE(runner.Start()) << runner.error();
  ASSERT_TRUE(runner.RunScript("frames 1\nclick LoadScene\n")) << runner.error();
  ASSERT_TRUE(Shown(runner, "PanelLoad2"));
  // This reference points into the chapter scene, so it is read only before the wait that loads
  // the next one.
  const engine::Slider& bar = *runner.Find("progressSlider")->GetComponent<engine::Slider>();
  const float early = bar.value;
  ASSERT_TRUE(runner.RunScript("wait 0.5\n")) << runner.error();
  EXPECT_NEAR(bar.value - early, 0.5f, 0.02f);  // one width a second, whatever the engine's progress says
  // The loader's panel is the whole screen: the chapters under it take no press meanwhile.
  ASSERT_TRUE(runner.RunScript("click Chapter2\n")) << runner.error();
  // The click on the covered chapter still counts as a successful script line, so only the scene
  // and the log below can show that it did nothing. This wait brings the bar's run to a full
  // second.
  ASSERT_TRUE(runner.RunScript("wait 0.5\n")) << runner.error();
  EXPECT_EQ(runner.engine().activeScene().name(), "game");
  const std::string log = out.str();
  // With its closing quote this does not match PanelLoad2, the panel that is expected here.
  EXPECT_EQ(log.find("\"name\":\"PanelLoad\""), std::string::npos);
  EXPECT_EQ(log.find("\"name\":\"game2\""), std::string::npos);
}

TEST(MenuFlowScenario, PlayNowOnTheLoaderGoesStraightIntoChapterOne) {
  TestHttpServer online(TestHttpServer::Mode::Reply, 204);
  std::ostringstream out;
  headless::Runner runner(ChapterScreen(online), out);
  ASSERT_TRUE(runner.Start()) << runner.error();
  ASSERT_TRUE(runner.RunScript("frames 1\nclick LoadScene\nwait 0.2\nclick btnContinue\n")) << runner.error();
  EXPECT_EQ(runner.engine().activeScene().name(), "game");
  const std::string log = out.str();
  const size_t game = log.find("\"event\":\"scene\",\"name\":\"game\"");
  ASSERT_NE(game, std::string::npos);
  EXPECT_LT(TimeOf(log, game), 0.4);  // the bar had not got near 0.9
  // Long enough for the bar to have filled had it gone on running, which would show as another
  // scene event.
  ASSERT_TRUE(runner.RunScript("wait 1\n")) << runner.error();
  // The output is read afresh because `log` was copied before the wait; starting at `game + 1`
  // skips the load already found.
  EXPECT_EQ(out.str().find("\"event\":\"scene\"", game + 1), std::string::npos) << "loaded twice";
}

}  // namespace
