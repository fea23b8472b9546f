#pragma once
// CODE — one key of the code-lock keypad. The keypad keeps the last four digits typed and opens the lock
// the moment they equal the code drawn for this run: no enter key, no clear key, a wrong digit just slides
// out of the window.
//
// Editor keys:
//   "NameB"  string  ""  the digit this key types, "0" to "9"
// Looks up: "FPSController", the lamps "CodeColorRed" and "CodeColorGreen" (their mesh shows the lock's
// state; the green one is hidden when the key starts).
// A press within 3 m sinks the key 0.015 m along world +x; the release brings it back and, within the tap
// window and reach, types the digit with "Sound/soundBeep"; completing the code adds "Sound/openCode" and
// sets VariblesGlobal::CODEnumberGenerateOpen to "OPEN". The key that completed it only beeps afterwards.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"
#include "game/items/TapComponent.h"

class CODE : public TapComponent {
 public:
  static constexpr float kReach = 3.0f;    // metres
  static constexpr float kTravel = 0.015f; // metres along world +x while held down
  static constexpr std::size_t kDigits = 4;

  std::string NameB;

  CODE() : TapComponent(kReach) {}

  void Start() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void PressKey();

  static void Describe(engine::ClassBuilder<CODE>& c) { c.Field("NameB", &CODE::NameB); }

 protected:
  void Interact() override { PressKey(); }

 private:
  void MoveTo(float x);

  float restX_ = 0.0f;      // world x when the key started
  bool solved_ = false;     // this key completed the code; it types nothing more this scene
  engine::ObjRef red_;      // "CodeColorRed"
  engine::ObjRef green_;    // "CodeColorGreen"
};
