/*
 * Binds the volume to kSafeZona, so its hint is Text28.
 */
#include "game/props/HelpSafeZona.h"

HelpSafeZona::HelpSafeZona() : HintVolume(kSafeZona) {}
