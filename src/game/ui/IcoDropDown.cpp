/*
 * Empties SelectObject, raises ActionDropDown for the hand manager and plays the put-down sound.
 */
#include "game/ui/IcoDropDown.h"

#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"

void IcoDropDown::ClickIco() {
  VariblesGlobal::SelectObject.clear();
  VariblesGlobal::ActionDropDown = 1;
  engine::Instantiate("Sound/SoundPut");
}
