#pragma once
// Hears every ad request, shown or not; the headless runner prints them as events.
#include <string_view>

namespace engine {

struct AdsListener {
  virtual ~AdsListener() = default;
  virtual void OnAdRequest(std::string_view /*kind*/) {}  // "initialize" (first time only), "interstitial"
};

}  // namespace engine
