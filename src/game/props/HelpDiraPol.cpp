/*
 * Binds the volume to kDiraPol, so its hint is Text22.
 */
#include "game/props/HelpDiraPol.h"

HelpDiraPol::HelpDiraPol() : HintVolume(kDiraPol) {}
