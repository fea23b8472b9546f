#pragma once
// The chapter-one intro walker: the player, bleeding, stumbles to the bench while the black canvas
// closes over the view. It walks by its own navigation agent to where "benchCushion782q1" stood
// when it started; once within 2.0 m it clears the blood overlay, removes the black canvas (and the
// title under it) and removes itself, handing the view back to the player's camera.
//
// Editor keys: none. Needs a NavMeshAgent on the same object (its child camera is the intro's view).
// Looks up: "benchCushion782q1" when it starts; "Canvas" to put "UI/CanvasBlack" under.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshAgent.h"

class PromoStart : public engine::Component {
 public:
  static constexpr float kArrival = 2.0f;  // metres, straight line to the bench

  void Start() override;
  void Update() override;

 private:
  engine::CompRef<engine::NavMeshAgent> agent_;
  engine::Vec3 target_{0.0f};  // where the bench stood at the start
  engine::ObjRef canvas_;      // the black canvas this walker created
  bool walking_ = false;       // false when the intro could not begin
};
