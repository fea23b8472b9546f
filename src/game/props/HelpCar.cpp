/*
 * Binds the volume to kCar, so its hint is Text14.
 */
#include "game/props/HelpCar.h"

HelpCar::HelpCar() : HintVolume(kCar) {}
