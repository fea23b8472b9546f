/*
 * Checks what the two ad components ask of the ad mediation, and when. A listener stores the kind
 * of each request in order, so a test compares the whole sequence and not just a total. The
 * mediation is one instance shared by the whole process, so it is reset around each test and the
 * listener is attached after the reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/ads/AdsMediation.h"
#include "engine/ui/Button.h"

namespace {

struct RecordingListener : engine::AdsListener {
  void OnAdRequest(std::string_view kind) override { requests.emplace_back(kind); }
  std::vector<std::string> requests;
};

class AdsButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AdsMediation::Instance().ResetForTests();
    engine::AdsMediation::Instance().SetListener(&listener_);
  }
  void TearDown() override { engine::AdsMediation::Instance().ResetForTests(); }

  void Press(const char* button) { t_.Find(button)->GetComponent<engine::Button>()->Click(); }

  testing_support::TestEngine t_;
  RecordingListener listener_;
};

TEST_F(AdsButtonsTest, AdsSetsUpOnStartAndAds1OnlyWhenPressed) {
  // The component that waits for a press goes first: once the other has initialised the shared
  // instance, its own silence could no longer be seen.
  t_.Build(R"({"name": "Late", "components": [{"type": "ads1"}]})");
  t_.Frames(2);
  EXPECT_FALSE(engine::AdsMediation::Instance().IsInitialized());
  t_.Build(R"({"name": "Early", "components": [{"type": "ads"}]})");
  t_.Frames(2);
  EXPECT_EQ(listener_.requests, (std::vector<std::string>{"initialize"}));
}

TEST_F(AdsButtonsTest, TwoPressesInitialiseOnceAndAskForTwoInterstitials) {
  for (const char* type : {"ads1", "ads"}) {
    SCOPED_TRACE(type);
    engine::AdsMediation::Instance().ResetForTests();
    engine::AdsMediation::Instance().SetListener(&listener_);
    listener_.requests.clear();
    t_.Build(std::string(R"({"name": "AdButton", "components": [{"type": ")") + type +
             R"("}, {"type": "Button", "onClick": ")" + type + R"(.click"}]})");
    Press("AdButton");
    Press("AdButton");
    EXPECT_EQ(listener_.requests, (std::vector<std::string>{"initialize", "interstitial", "interstitial"}));
    // Both rounds use the same object name, so the old button must go before Press looks up the
    // next.
    engine::Engine::Get().DestroyImmediate(t_.Find("AdButton"));
  }
}

}  // namespace
