#pragma once
// The broken car in the garage: bring both front wheels and the petrol can in the hand, in any
// order, and tap the car with each; then a tap with the car key drives away to the ending "final".
// Every other tap says the first thing still missing. Progress lives in VariblesGlobal
// (carKoleso, carBenzin), so the hand manager can tell a part is used up.
//
// Editor keys: none.
// Looks up: "FPSController", "NormalCar1_FrontLeftWheel", "NormalCar1_FrontRightWheel" (all three
// active when the car starts; the car hides the wheels), and at the escape "Canvas".
#include "engine/core/GameObject.h"
#include "game/items/TapComponent.h"

class ActionCar : public TapComponent {
 public:
  static constexpr float kReach = 5.0f;  // metres, press and release
  static constexpr int kLevel = 1;       // progress level the escape earns at least

  ActionCar() : TapComponent(kReach) {}
  void Start() override;

 protected:
  void Interact() override;

 private:
  // Puts the part on the car if it is in the hand: shows its wheel (none for petrol) and empties the hand.
  void Mount(const char* part, int& counter, engine::GameObject* wheel);

  engine::ObjRef leftWheel_;   // "NormalCar1_FrontLeftWheel", shown once "wheel1" is on
  engine::ObjRef rightWheel_;  // "NormalCar1_FrontRightWheel", shown once "wheel2" is on
};
