#pragma once
// RedCabel — the red cable, cut once with the wire cutters ("Kusachki"). In "game" the cut blinds the camera
// that alerts the old man (VariblesGlobal::Camera01 = 1); in "game2" it takes the power off the doors
// (VariblesGlobal::game2_OpenDoor = 1) with "sound/SoundElectricalReset" and shows "CodeDoorGreen" again.
// In every scene the cable is then gone. The cutters stay in the hand.
//
// Editor keys: none.
// Looks up: "FPSController"; in "game2" also "CodeDoorGreen", hidden when the cable starts.
// Without the cutters, or from farther than 3 m, a tap does nothing and shows nothing.
#include <string>

#include "engine/core/GameObject.h"
#include "game/items/TapComponent.h"

class RedCabel : public TapComponent {
 public:
  static constexpr float kReach = 3.0f;  // metres

  RedCabel() : TapComponent(kReach) {}

  void Start() override;
  void OnPointerDown() override;

 protected:
  void Interact() override;

 private:
  engine::ObjRef codeDoorGreen_;  // "game2" only
  std::string scene_;             // the scene it started in; its name picks what the cut does
};
