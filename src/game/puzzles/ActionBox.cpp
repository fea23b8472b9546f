/*
 * Binds the box to the kBox row, from which Breakable takes its tool, debris and sound.
 */
#include "game/puzzles/ActionBox.h"

ActionBox::ActionBox() : Breakable(kBox) {}
