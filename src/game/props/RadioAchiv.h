#pragma once
// The kitchen radio. Its music plays from the start but silent; a tap turns it up or down. The first
// time anyone switches it the fourth achievement is earned and saved. Unlike most taps, any release
// within reach counts, however long the press.
//
// Editor keys: none. Needs an AudioSource on the same object (music, looping, playing from the start).
// Looks up: "FPSController".
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/items/TapComponent.h"

class RadioAchiv : public TapComponent {
 public:
  static constexpr float kReach = 3.0f;   // metres, at the release
  static constexpr float kOnVolume = 1.0f;

  RadioAchiv() : TapComponent(kReach, TapRelease::Untimed) {}
  void Start() override;

 protected:
  void Interact() override;

 private:
  engine::CompRef<engine::AudioSource> music_;
};
