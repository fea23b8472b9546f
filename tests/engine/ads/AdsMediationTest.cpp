#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ads/AdsMediation.h"

using engine::AdsMediation;

namespace {

struct RecordingListener : engine::AdsListener {
  void OnAdRequest(std::string_view kind) override { requests.emplace_back(kind); }
  std::vector<std::string> requests;
};

// The tests set ready by hand to decide whether an ad is available, and read the counters
// afterwards.
struct FakeProvider : engine::AdProvider {
  void Initialize(const engine::AdsSettings& settings) override {
    ++initialized;
    appId = settings.appId;
  }
  bool HasInterstitialReady() override { return ready; }
  void ShowInterstitial() override { ++shown; }
  bool ready = false;
  int initialized = 0;
  int shown = 0;
  std::string appId;
};

class AdsMediationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ads().ResetForTests();
    ads().SetListener(&listener);
  }
  // The singleton outlives the fixture's listener and the providers local to a test, so it is
  // reset here as well as in SetUp.
  void TearDown() override { ads().ResetForTests(); }

  static AdsMediation& ads() { return AdsMediation::Instance(); }

  // What an ad button does when pressed.
  void Click() {
    ads().Initialize();
    ads().ShowInterstitial();
  }

  RecordingListener listener;
};

TEST_F(AdsMediationTest, OneInstanceInitialisesOnlyOnce) {
  FakeProvider provider;
  ads().SetProvider(&provider);
  EXPECT_EQ(&AdsMediation::Instance(), &ads());
  EXPECT_FALSE(ads().IsInitialized());
  ads().Initialize();
  ads().Initialize();
  AdsMediation::Instance().Initialize();
  EXPECT_TRUE(ads().IsInitialized());
  EXPECT_EQ(provider.initialized, 1);
  EXPECT_EQ(provider.appId, ads().Settings().appId);
  // Three calls to Initialize leave one entry: repeats are not even reported to the listener.
  EXPECT_EQ(listener.requests, std::vector<std::string>{"initialize"});

  ads().ResetForTests();
  EXPECT_FALSE(ads().IsInitialized());
}

// No provider is set here, so this also shows that requests reach the listener without one.
TEST_F(AdsMediationTest, TwoPressesInitialiseOnceAndAskForTwoInterstitials) {
  Click();
  Click();
  EXPECT_EQ(listener.requests, (std::vector<std::string>{"initialize", "interstitial", "interstitial"}));
}

TEST_F(AdsMediationTest, AdIsShownOnlyWhenTheProviderHasOneReadyAfterSetUp) {
  FakeProvider provider;
  ads().SetProvider(&provider);
  provider.ready = true;
  ads().ShowInterstitial();  // before set-up: asked for, never shown
  EXPECT_EQ(provider.shown, 0);

  Click();
  EXPECT_EQ(provider.shown, 1);
  provider.ready = false;
  Click();
  EXPECT_EQ(provider.shown, 1);
  // One request from the early call, two from the first press (initialize, interstitial) and one
  // from the second make four; the press with no ad ready still counts.
  EXPECT_EQ(listener.requests.size(), 4u);

  FakeProvider late;  // swapped in after set-up: gets set up too
  ads().SetProvider(&late);
  EXPECT_EQ(late.initialized, 1);
}

TEST_F(AdsMediationTest, IdentifiersComeFromTheEnvironmentOrPlaceholders) {
  // Taken from default-constructed settings, so the test need not repeat the placeholder's text.
  const std::string placeholder = engine::AdsSettings{}.interstitialId;
  setenv("TARNWICK_AD_INTERSTITIAL", "ca-app-pub-1234/5678", 1);
  ads().ResetForTests();
  EXPECT_EQ(ads().Settings().interstitialId, "ca-app-pub-1234/5678");
  // A variable that is set but empty must count as unset. The reset after each change makes the
  // singleton read the environment again.
  setenv("TARNWICK_AD_INTERSTITIAL", "", 1);
  ads().ResetForTests();
  EXPECT_EQ(ads().Settings().interstitialId, placeholder);
  // The environment belongs to the whole process, so the variable is removed before later tests
  // can see it.
  unsetenv("TARNWICK_AD_INTERSTITIAL");
  ads().ResetForTests();
  EXPECT_EQ(ads().Settings().interstitialId, placeholder);
  EXPECT_NE(ads().Settings().appId, ads().Settings().bannerId);
}

}  // namespace
