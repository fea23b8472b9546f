/*
 * Refuses every toggle, through CanToggle, until a CODE key has set the global flag to "OPEN".
 */
#include "game/puzzles/DoorCode.h"

#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobal.h"

bool DoorCode::CanToggle() const { return VariblesGlobal::CODEnumberGenerateOpen == "OPEN"; }

void DoorCode::Toggled(bool) { PlaySoundAt("Sound/SoundDoor2", transform().position()); }
