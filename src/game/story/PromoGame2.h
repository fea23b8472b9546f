#pragma once
// The chapter-two fly-over: 3 m above where it stands it flies along +x for 17 s, always looking at
// "PromoSphere", while the hunters are held still. 4 s at 5 m/s, sinking at 0.9 m/s while above
// 1.8 m; 6 s slowing by 0.9 m/s a second down to 1 m/s, drifting along z and climbing; 7 s watching
// the sphere rise at 1.5 m/s. Then it shows "UI/Chapter2" under "Canvas", removes "PanelBlock" (which
// kept the player's touches off the controls) and removes itself. The hunters move again, and its
// own audio fades, over the last second.
//
// Editor keys: none. Carries the drawn camera (on its own object) and optionally an AudioSource.
// Looks up: "PromoSphere" when it starts; "Canvas" and "PanelBlock" at the end. The scene's GameLoad
// must start before it: the start-up clears the hunters' pause.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PromoGame2 : public engine::Component {
 public:
  static constexpr float kRaise = 3.0f;       // metres above its placed height
  static constexpr float kPhaseOne = 4.0f;    // seconds
  static constexpr float kPhaseTwo = 6.0f;    // seconds
  static constexpr float kPhaseThree = 7.0f;  // seconds

  void Start() override;
  void Update() override;

 private:
  void Finish();

  engine::ObjRef sphere_;  // "PromoSphere"; without it the flight goes on blind
  float cameraY_ = 0.0f, cameraX_ = 0.0f, cameraZ_ = 0.0f;  // world metres, written every frame
  float sphereHeight_ = 0.0f;                                // world metres
  float heading_ = 90.0f;                                    // degrees
  float forwardSpeed_ = 5.0f;                                // m/s along x
  float phaseOneTime_ = kPhaseOne;                           // seconds left
  float phaseTwoTime_ = kPhaseTwo;
  float phaseThreeTime_ = kPhaseThree;
  int phaseOneDone_ = 0, phaseTwoOn_ = 0, phaseThreeOn_ = 0;
};
