/*
 * Binds the barrel to the kBochka row, which Breakable reads for everything it does.
 */
#include "game/puzzles/ActionBochka.h"

ActionBochka::ActionBochka() : Breakable(kBochka) {}
