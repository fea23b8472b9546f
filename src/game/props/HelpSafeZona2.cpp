/*
 * Binds the volume to kSafeZona2, which has a panel and no sentence.
 */
#include "game/props/HelpSafeZona2.h"

HelpSafeZona2::HelpSafeZona2() : HintVolume(kSafeZona2) {}
