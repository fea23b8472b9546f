/*
 * Hands kWall to Breakable, which supplies all of the wall's behaviour.
 */
#include "game/puzzles/WallBreak.h"

WallBreak::WallBreak() : Breakable(kWall) {}
