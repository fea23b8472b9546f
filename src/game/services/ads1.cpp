/*
 * Sends both clicks through the shared function in ads, without a Start.
 */
#include "game/services/ads1.h"

#include "game/services/ads.h"

void ads1::click() { ads::InitialiseAndShowInterstitial(); }
void ads1::click5() { ads::InitialiseAndShowInterstitial(); }
