/*
 * Binds the volume to kShkaff, so its hint is Text13.
 */
#include "game/props/HelpShkaff.h"

HelpShkaff::HelpShkaff() : HintVolume(kShkaff) {}
