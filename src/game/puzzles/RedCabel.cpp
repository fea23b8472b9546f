/*
 * Cuts a cable once, with an effect picked by the scene name taken in Start. The cutters are asked
 * for at the press, and Interact then sets a global for other objects to read; in "game2" that is
 * the one DoorGame2 checks.
 */
#include "game/puzzles/RedCabel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobal.h"

void RedCabel::Start() {
  TapComponent::Start();
  scene_ = engine::ActiveScene().name();
  if (scene_ != "game2") return;
  codeDoorGreen_ = engine::Find("CodeDoorGreen");
  // Found before it is hidden and kept in a reference, so Interact can show it again without
  // another search.
  if (codeDoorGreen_) codeDoorGreen_->SetActive(false);
  else engine::log::Line(gameObject().name + ": no \"CodeDoorGreen\" to light when the cable is cut");
}

void RedCabel::OnPointerDown() {
  if (VariblesGlobal::SelectObject == "Kusachki") TapComponent::OnPointerDown();
}

void RedCabel::Interact() {
  if (scene_ == "game") {
    VariblesGlobal::Camera01 = 1;
  } else if (scene_ == "game2") {
    VariblesGlobal::game2_OpenDoor = 1;
    PlaySound("sound/SoundElectricalReset");
    if (codeDoorGreen_) codeDoorGreen_->SetActive(true);
  }
  // Outside the branches, so the cable goes even in a scene with neither name.
  engine::Destroy(&gameObject());
}
