/*
 * Passes the game's ad calls on to the current provider and tells the listener about a request
 * before the provider acts on it. Until Initialize has run, a request to show an ad reaches the
 * listener only. The provider pointer is never null, because a null argument selects the built-in
 * default.
 */
#include "engine/ads/AdsMediation.h"

#include "engine/core/Log.h"

namespace engine {

AdsMediation& AdsMediation::Instance() {
  static AdsMediation instance;
  return instance;
}

AdsMediation::AdsMediation() : settings_(AdsSettings::FromEnvironment()) {}

void AdsMediation::Initialize() {
  if (initialized_) return;
  // Set before the calls below, so a listener or provider that calls Initialize again returns at
  // once.
  initialized_ = true;
  log::Line("[ads] initialising for app " + settings_.appId);
  if (listener_ != nullptr) listener_->OnAdRequest("initialize");
  provider_->Initialize(settings_);
}

void AdsMediation::ShowInterstitial() {
  if (listener_ != nullptr) listener_->OnAdRequest("interstitial");
  if (initialized_ && provider_->HasInterstitialReady()) provider_->ShowInterstitial();
}

void AdsMediation::SetProvider(AdProvider* provider) {
  provider_ = provider != nullptr ? provider : &defaultProvider_;
  // A provider swapped in late still gets the set-up the first Initialize gave the old one.
  if (initialized_) provider_->Initialize(settings_);
}

void AdsMediation::ResetForTests() {
  provider_ = &defaultProvider_;
  listener_ = nullptr;
  settings_ = AdsSettings::FromEnvironment();
  initialized_ = false;
}

}  // namespace engine
