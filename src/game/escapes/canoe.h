#pragma once
// The boat at the jetty: a tap with the paddle in the hand sails away to the ending "final2"
// (game2_Final 0, the boat's ending). A press without the paddle says one is needed, and nothing
// else happens; the paddle is not looked at again on the release.
//
// Editor keys: none. Needs a solid collider for the taps.
// Looks up: "FPSController" when the boat starts; "infobox" and "Canvas" for the sentence, "Canvas"
// for the loading panel at the escape.
#include "game/items/TapComponent.h"

class canoe : public TapComponent {
 public:
  static constexpr float kReach = 4.0f;  // metres, press and release
  static constexpr int kLevel = 2;       // progress level the escape earns at least
  static constexpr const char* kPaddle = "canoePaddle";

  canoe() : TapComponent(kReach) {}
  void OnPointerDown() override;

 protected:
  void Interact() override;
};
