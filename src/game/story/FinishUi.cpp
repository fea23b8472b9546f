/*
 * Forwards both buttons to the shared end screen actions.
 */
#include "game/story/FinishUi.h"

#include "game/story/EndingButtons.h"

void FinishUi::RateGame() { OpenStorePage(); }

void FinishUi::ButtonMainMenu() { LeaveForMainMenu(); }
