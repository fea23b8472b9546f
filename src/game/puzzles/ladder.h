#pragma once
// ladder — a ladder the player climbs with a tap from below: the climb camera "CameraLaddern" rises along it
// for 4 s and then puts the player on top. The camera starts at one fixed place in the world, so the ladder
// of a scene stands where that shot looks (rungs about 2 m ahead of it along +x). A tap from up on the loft
// (the player's origin at 3 m or higher) does nothing, so the shot never starts from the wrong end.
// Nothing holds the player during the shot; a second tap starts a second camera.
//
// Editor keys: none.
// Looks up: "FPSController"; creates "CameraLaddern".
#include "engine/core/Math.h"
#include "game/items/TapComponent.h"

class ladder : public TapComponent {
 public:
  static constexpr float kReach = 5.0f;       // metres, press and release
  static constexpr float kMaxClimbY = 3.0f;   // world y of the player's origin; from here up there is no climb

  ladder() : TapComponent(kReach) {}

  void Start() override;

 protected:
  void Interact() override;

 private:
  engine::Vec3 cameraPosition_{0.0f};  // world; where the climb shot starts, set at start
};
