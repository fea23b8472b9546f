#pragma once
// The bridge ending of "final2", kept only when the bridge was the escape (VariblesGlobal.game2_Final 1;
// otherwise the object goes at the end of the frame and does nothing meanwhile). The walker's agent
// goes to "SphereWalk"; its camera "CameraWalk" faces "CameraLookWalk", which pans 2 s at -30 m/s x
// and +1 m/s y and then rides on the police car "CopCar", so the view follows it past.
//
// Editor keys: none. Needs a NavMeshAgent on its own object.
// Looks up when it starts: "SphereWalk", "CameraLookWalk", "CameraWalk", "CopCar".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

class game2WalkFinish : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::CompRef<engine::NavMeshAgent> agent_;
  engine::ObjRef cameraLook_;  // "CameraLookWalk"
  engine::ObjRef camera_;      // "CameraWalk"
  engine::ObjRef car_;         // "CopCar"
  float panTimer_ = 2.0f;      // seconds
  float lookX_ = 0.0f;         // m, working position of the camera target
  float lookY_ = 0.0f;         // m
  int panFinished_ = 0;
  int followIdle_ = 1;         // 0 once the camera follows the car
  bool leaving_ = false;       // the boat was the escape: this goes at the end of the frame
};
