#pragma once
// The ad network's identifiers. Real ones come from the environment at release time;
// the placeholders never reach a live account.
#include <string>

namespace engine {

struct AdsSettings {
  std::string appId = "ca-app-pub-0000000000000000~0000000000";           // TARNWICK_AD_APP
  std::string bannerId = "ca-app-pub-0000000000000000/0000000001";        // TARNWICK_AD_BANNER
  std::string interstitialId = "ca-app-pub-0000000000000000/0000000002";  // TARNWICK_AD_INTERSTITIAL
  std::string rewardedId = "ca-app-pub-0000000000000000/0000000003";      // TARNWICK_AD_REWARDED

  // The placeholders, each replaced by its environment variable when that is set and not empty.
  static AdsSettings FromEnvironment();
};

}  // namespace engine
