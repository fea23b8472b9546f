#pragma once
// CameraLadderDefaultPos — the climb shot: on the camera made by a ladder tap. It rises at 0.9 m/s until it
// is 6 m up and slides along +x by a drift that grows every frame; after 4 s it puts the player at "tp_ladder"
// and goes, giving the view back to the player's camera.
//
// Editor keys: none.
// Looks up: "tp_ladder", "FPSController". Without the top the shot still ends and removes itself, and the
// player stays where it was.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CameraLadderDefaultPos : public engine::Component {
 public:
  static constexpr float kRiseSpeed = 0.9f;    // m/s
  static constexpr float kTopY = 6.0f;         // world y; the rise stops once the camera is here
  static constexpr float kDriftGrowth = 0.003f;  // metres the drift grows per second; the whole drift is added every frame
  static constexpr float kDuration = 4.0f;     // seconds of game time

  void Start() override;
  void Update() override;

 private:
  engine::ObjRef player_;   // "FPSController"
  engine::ObjRef top_;      // "tp_ladder"
  float height_ = 0.0f;     // world y the camera is set to
  float drift_ = 0.0f;      // metres along +x added to the position each frame
  float remaining_ = kDuration;  // seconds
};
