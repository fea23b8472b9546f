#pragma once
// A camera zone: an invisible trigger volume that alerts the old man when the player walks in while he is
// at his post, and shows the camera icon ("UI/IcoCamera" as "IcoCamera" under "Canvas", unless one is on
// screen). Zone1 zones go silent once the red cable of chapter one is cut (VariblesGlobal::Camera01);
// Zone2 zones keep alerting. Editor fields: none. Its object: a trigger collider and a mesh for editing,
// switched off when it starts.
#include "engine/core/Component.h"

class CameraZone : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  explicit CameraZone(bool cableCuts) : cableCuts_(cableCuts) {}

 private:
  bool cableCuts_;  // the cut cable silences it
};

class Zone1 : public CameraZone {
 public:
  Zone1() : CameraZone(true) {}
};

class Zone2 : public CameraZone {
 public:
  Zone2() : CameraZone(false) {}
};
