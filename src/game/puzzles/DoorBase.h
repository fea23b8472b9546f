#pragma once
// What every door, the grate and the safe have in common: a tap within 4 m flips the door between its
// closed pose (the angle it started with about its turning axis) and its open pose (that angle plus
// Angle), in one step, with no swing. Each door class adds its press rule, its extras and its sound.
// The editor fields live here so the family shares them; each class's Describe lists the ones its
// scene files may set.
#include <string>

#include "game/items/TapComponent.h"

namespace engine {
class Collider;
}

class DoorBase : public TapComponent {
 public:
  static constexpr float kReach = 4.0f;  // metres from the player to the door's origin (its hinge)

  bool Lock = false;        // Door: needs LockNameKey in hand; DoorV2: taps do nothing
  std::string LockNameKey;  // Door: the selected-object name of the key that unlocks it
  bool Open = false;        // the state; the scene's value is the state it starts in
  float Angle = 0.0f;       // degrees added to the rest angle in the open pose; the sign picks the way
  std::string typeGO;       // Door, DoorGame2: "door" plays "Sound/SoundDoor2" at the door, else "Sound/doorOpen"

  void Start() override;
  // Flips the state and sets the pose, then the class's extras and sound.
  void ToggleDoor();

 protected:
  enum class Axis { X, Y };
  explicit DoorBase(Axis axis) : TapComponent(kReach), axis_(axis) {}

  void Interact() override { ToggleDoor(); }
  // False keeps the door as it is, silently (the code door before its code).
  virtual bool CanToggle() const { return true; }
  virtual void Toggled(bool opened) = 0;

  // Turns the door to its open or closed angle, leaving the other two angles as they are now.
  void SetPose(bool open);
  void PlayTypeSound() const;
  static bool IsHunter(const engine::Collider& other);

 private:
  Axis axis_;
  float restAngle_ = 0.0f;  // degrees about the turning axis (local Euler) when the door started
};
