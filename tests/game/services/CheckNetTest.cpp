/*
 * Runs the connectivity check against a loopback HTTP server and watches whether the offline panel
 * follows the outcome. Start builds an engine whose configuration holds the probe's address, with
 * the panel, the check and a retry button wired together. Game time advances by frames while the
 * server answers in real time, so the tests poll with FramesUntil rather than count frames to an
 * answer. The number of accepted connections tells how many probes were made.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "TestEngine.h"
#include "engine/core/Time.h"
#include "engine/net/TestHttpServer.h"
#include "game/services/RetryButton.h"

namespace {

// A panel, the check, and a retry button wired to it, probing `url`.
class CheckNetTest : public ::testing::Test {
 protected:
  void Start(const std::string& url, float timeout = 3.0f) {
    engine::EngineConfig config;
    config.probeUrl = url;
    config.probeTimeout = timeout;
    t_ = std::make_unique<testing_support::TestEngine>(config);
    t_->Build(R"({"objects": [
      {"name": "NoInternet"},
      {"name": "Net", "components": [{"type": "CheckNet", "noInternetPanel": "NoInternet", "checkInterval": 5}]},
      {"name": "Retry", "components": [{"type": "RetryButton", "checkNetScript": "Net"}]}
    ]})");
    panel_ = engine::ObjRef(t_->engine().activeScene().FindAny("NoInternet"));
  }

  bool PanelShown() const { return panel_->activeSelf(); }

  // Runs 60 fps frames, letting real time pass for the loopback server, until the condition holds.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    // 3000 frames are 50 s of game time but at least 3 s of real time. Without the sleep the
    // frames would race ahead of the server, and timeouts and intervals would run out before it
    // could answer.
    for (int i = 0; i < maxFrames; ++i) {
      t_->Frames(1);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  void Retry() { t_->Find("Retry")->GetComponent<RetryButton>()->OnClick(); }

  std::unique_ptr<testing_support::TestEngine> t_;
  engine::ObjRef panel_;
};

TEST_F(CheckNetTest, PanelFollowsTheProbeOutcome) {
  struct Case {
    const char* what;
    TestHttpServer::Mode mode;
    // 0 means that nobody listens: the probe is then sent to a closed port instead of the server.
    int status;
    bool offline;
  };
  const Case cases[] = {{"answers 200", TestHttpServer::Mode::Reply, 200, false},
                        {"answers 500", TestHttpServer::Mode::Reply, 500, true},
                        {"never answers", TestHttpServer::Mode::Hang, 200, true},
                        {"refuses", TestHttpServer::Mode::Reply, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHttpServer server(c.mode, c.status);
    const std::string url = c.status == 0 ? "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/"
                                          : server.Url("/generate_204");
    Start(url, 0.5f);
    EXPECT_TRUE(PanelShown());  // as the scene has it, until the check starts
    t_->Frames(1);
    // The check hides the panel when it starts and shows it only after a failure, so "not yet
    // known" looks the same as "online".
    EXPECT_FALSE(PanelShown());
    if (c.offline) {
      EXPECT_TRUE(FramesUntil([&] { return PanelShown(); }));
    } else {
      // Success changes nothing on screen, so the test waits until the probe has reached the
      // server and then runs 30 more frames in which the panel must stay hidden.
      EXPECT_TRUE(FramesUntil([&] { return server.Accepted() > 0; }));
      t_->Frames(30);
      EXPECT_FALSE(PanelShown());
    }
    // Ends the engine while its server still lives, and before Start makes another; assignment
    // alone would build the new engine first and drop the old one after.
    t_.reset();
  }
}

TEST_F(CheckNetTest, NextScheduledProbeHidesThePanelOnceTheNetworkIsBack) {
  TestHttpServer server(TestHttpServer::Mode::Reply, 500);
  Start(server.Url());
  ASSERT_TRUE(FramesUntil([&] { return PanelShown(); }));
  server.SetStatus(200);
  // Nothing probes again before the interval is up.
  while (engine::Time::time() < 4.8f) t_->Frames(1);
  // Real time for a probe sent too early to be answered; the frame after it would then hide the
  // panel.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  t_->Frames(1);
  EXPECT_TRUE(PanelShown());
  ASSERT_TRUE(FramesUntil([&] { return !PanelShown(); }));
  EXPECT_GE(engine::Time::time(), 5.0f);
  // One probe at the start and one at 5 s.
  EXPECT_EQ(server.Accepted(), 2);
}

TEST_F(CheckNetTest, RetryProbesAtOnceAndThePanelFollows) {
  TestHttpServer server(TestHttpServer::Mode::Reply, 500);
  Start(server.Url());
  ASSERT_TRUE(FramesUntil([&] { return PanelShown(); }));

  // Offline: a retry shows the panel again when its probe fails.
  panel_->SetActive(false);
  // The panel has just been hidden by hand, so only another failed probe can bring it back.
  Retry();
  ASSERT_TRUE(FramesUntil([&] { return PanelShown(); }));
  // Online: a retry hides it as soon as its probe succeeds, well before the next scheduled one.
  server.SetStatus(200);
  Retry();
  ASSERT_TRUE(FramesUntil([&] { return !PanelShown(); }));
  // Before 5 s no scheduled probe is due, so the change must come from the retry. The three
  // connections are the first probe and two retries.
  EXPECT_LT(engine::Time::time(), 5.0f);
  EXPECT_EQ(server.Accepted(), 3);
}

TEST_F(CheckNetTest, MissingPanelIsLoggedNotFatal) {
  TestHttpServer server(TestHttpServer::Mode::Reply, 500);
  engine::EngineConfig config;
  config.probeUrl = server.Url();
  // Start always names a panel, so this test sets up its own engine with a check that has none.
  testing_support::TestEngine t(config);
  t.Build(R"({"name": "Net", "components": [{"type": "CheckNet"}]})");
  t.Frames(1);
  EXPECT_FALSE(engine::log::Kept().empty());
  EXPECT_NE(engine::log::Kept().back().find("noInternetPanel"), std::string::npos);
}

}  // namespace
