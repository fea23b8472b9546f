/*
 * Builds the ad identifiers by laying environment variables over the struct's defaults.
 */
#include "engine/ads/AdsSettings.h"

#include <cstdlib>

namespace engine {

namespace {
void Override(std::string& value, const char* variable) {
  // getenv gives null for an unset variable, so the pointer is tested before its first character.
  const char* text = std::getenv(variable);
  if (text != nullptr && text[0] != '\0') value = text;
}
}  // namespace

AdsSettings AdsSettings::FromEnvironment() {
  AdsSettings s;
  Override(s.appId, "TARNWICK_AD_APP");
  Override(s.bannerId, "TARNWICK_AD_BANNER");
  Override(s.interstitialId, "TARNWICK_AD_INTERSTITIAL");
  Override(s.rewardedId, "TARNWICK_AD_REWARDED");
  return s;
}

}  // namespace engine
