#pragma once
// An ad network behind the mediation layer. The default one has nothing to show:
// no ad network is reachable from the machines this runs on.
#include "engine/ads/AdsSettings.h"

namespace engine {

struct AdProvider {
  virtual ~AdProvider() = default;
  virtual void Initialize(const AdsSettings& /*settings*/) {}
  // False while the player's consent or the network forbids ads, or nothing is loaded yet.
  virtual bool HasInterstitialReady() { return false; }
  virtual void ShowInterstitial() {}
};

}  // namespace engine
