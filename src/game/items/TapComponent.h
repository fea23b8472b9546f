#pragma once
// The one rule for tapping things in the world: a press counts only within reach of the player,
// and the object's Interact runs on a release that follows the counted press quickly, still in reach.
// Items, doors, puzzles and hiding places all derive from this and give their own Interact.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

enum class TapRelease {
  Plain,            // release at most kTapWindow after the counted press, within reach
  DropButtonGuard,  // as Plain, but ignored while the finger is on the UI with the drop button selected
  Untimed,          // any release within reach, however long or from wherever the press was
};

class TapComponent : public engine::Component {
 public:
  static constexpr float kTapWindow = 0.3f;  // seconds from the counted press to the release, inclusive

  // Finds the player; a subclass that starts too calls this first.
  void Start() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

  float reach() const { return reach_; }
  float pressTime() const { return pressTime_; }

 protected:
  explicit TapComponent(float reach, TapRelease release = TapRelease::Plain) : reach_(reach), release_(release) {}

  virtual void Interact() {}

  // Straight-line distance from the player's origin to this object's own origin, in single precision.
  bool WithinReach() const;
  engine::GameObject* player() const { return player_.get(); }

 private:
  bool DropButtonHeld() const;

  float reach_;                 // metres, inclusive
  TapRelease release_;
  engine::ObjRef player_;       // "FPSController", looked up once at start
  float pressTime_ = 0.0f;      // game clock at the last press that counted; 0 until one does
};
