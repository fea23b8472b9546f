#pragma once
// The boat ending of "final2", kept only when the boat was the escape (VariblesGlobal.game2_Final 0;
// otherwise the object removes itself at once). The boat's agent sails to "SphereCanoe" while the
// camera "CameraCanoe" keeps facing "CameraLookCanoe", which this moves: 4 s at -40 m/s x and
// +1 m/s y, a 3-s hold, then 3 s at +48 m/s x and -2 m/s y, so the view sweeps the shore and back.
//
// Editor keys: none. Needs a NavMeshAgent on its own object.
// Looks up when it starts: "SphereCanoe", "CameraCanoe", "CameraLookCanoe".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

class Game2Canoe : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  void PlaceTarget();

  engine::CompRef<engine::NavMeshAgent> agent_;
  engine::ObjRef camera_;      // "CameraCanoe"
  engine::ObjRef cameraLook_;  // "CameraLookCanoe"
  float panTimer_ = 4.0f;      // seconds
  float pauseTimer_ = 3.0f;    // seconds
  float returnTimer_ = 3.0f;   // seconds
  float lookX_ = 0.0f;         // m, working position of the camera target
  float lookY_ = 0.0f;         // m
  int panFinished_ = 0;
  int pauseIdle_ = 1;          // 0 while the hold runs
  int returnIdle_ = 1;         // 0 from the start of the pan back on
};
