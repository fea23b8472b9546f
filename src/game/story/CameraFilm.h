#pragma once
// A free camera for a slow fly-by shot of "PromoSphere": it rises at 0.1 m/s, keeps looking at the
// sphere, and after its delay drifts the sphere up and along +x at 0.1 m/s each. It never ends; no
// chapter uses it.
//
// Editor keys: none. Looks up: "PromoSphere" when it starts (without it the camera only rises).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CameraFilm : public engine::Component {
 public:
  static constexpr float kRise = 0.1f;  // m/s, the camera and the sphere alike

  void Start() override;
  void Update() override;

 private:
  float cameraHeight_ = 0.0f;  // world metres
  float delay_ = 0.0f;         // seconds before the sphere drifts; none, so it drifts at once
  engine::ObjRef sphere_;
};
