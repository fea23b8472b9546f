/*
 * Routes both click handlers to one static function that sets up the ads layer before asking for
 * an interstitial, so ads1 can share it.
 */
#include "game/services/ads.h"

#include "engine/ads/AdsMediation.h"

void ads::Start() { engine::AdsMediation::Instance().Initialize(); }
void ads::click() { InitialiseAndShowInterstitial(); }
void ads::click5() { InitialiseAndShowInterstitial(); }

void ads::InitialiseAndShowInterstitial() {
  engine::AdsMediation& mediation = engine::AdsMediation::Instance();
  mediation.Initialize();
  mediation.ShowInterstitial();
}
