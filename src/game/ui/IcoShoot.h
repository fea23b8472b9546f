#pragma once
// The stun gun's fire button: one charge, one shot along the view.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class IcoShoot : public engine::Component {
 public:
  static constexpr float kShotForce = 1300.0f;  // newtons for one physics step

  void Start() override;
  void Shoot();

  static void Describe(engine::ClassBuilder<IcoShoot>& c) { c.Method("Shoot", &IcoShoot::Shoot); }

 private:
  engine::ObjRef look_;    // "FirstPersonCharacter": its forward is the shot's direction
  engine::ObjRef muzzle_;  // "BulletPos"
};
