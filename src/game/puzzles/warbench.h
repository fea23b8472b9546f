#pragma once
// warbench — the workbench where the two stun-gun parts become the stun gun. The gun ("gm_Pistol", with its
// pick-up) waits 100 m under its place on the bench until a tap with both parts found brings it up with
// "Sound/metalhit"; after that the bench does nothing. The parts count is not spent.
//
// Editor keys: none.
// Looks up: "FPSController", "gm_Pistol" (its position when the bench starts is its place on the bench).
// Reads VariblesGlobal::PartPistol; fewer than two shows Text11.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/items/TapComponent.h"

class warbench : public TapComponent {
 public:
  static constexpr float kReach = 3.0f;     // metres
  static constexpr float kStowed = 100.0f;  // metres below its place while not yet assembled
  static constexpr int kParts = 2;

  warbench() : TapComponent(kReach) {}

  void Start() override;

 protected:
  void Interact() override;

 private:
  engine::ObjRef gun_;              // "gm_Pistol"
  engine::Vec3 home_{0.0f};         // world position of the gun on the bench
  int assembled_ = 0;               // 1 once the gun is on the bench
};
