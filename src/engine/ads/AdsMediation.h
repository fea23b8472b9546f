#pragma once
// The one ads layer of the process. It is a plain static, so scene loads never touch it.
#include "engine/ads/AdProvider.h"
#include "engine/ads/AdsListener.h"
#include "engine/ads/AdsSettings.h"

namespace engine {

class AdsMediation {
 public:
  static AdsMediation& Instance();

  // Only the first call of the process sets the provider up; later calls return at once.
  void Initialize();
  bool IsInitialized() const { return initialized_; }
  // Shows a full-screen ad when the provider has one ready; otherwise nothing happens.
  void ShowInterstitial();

  void SetListener(AdsListener* listener) { listener_ = listener; }  // not owned; null to stop
  void SetProvider(AdProvider* provider);                            // not owned; null for the default
  const AdsSettings& Settings() const { return settings_; }

  // Back to a fresh process: not initialised, default provider, no listener, settings re-read.
  void ResetForTests();

 private:
  AdsMediation();
  AdsMediation(const AdsMediation&) = delete;
  AdsMediation& operator=(const AdsMediation&) = delete;

  AdProvider defaultProvider_;
  AdProvider* provider_ = &defaultProvider_;
  AdsListener* listener_ = nullptr;
  AdsSettings settings_;
  bool initialized_ = false;
};

}  // namespace engine
