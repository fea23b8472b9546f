#pragma once
// The far end of the mended bridge: an invisible volume; the player walking into it has escaped
// over the bridge to the ending "final2" (game2_Final 1, the walk into the village). Hunters and
// anything else not tagged "Player" pass through.
//
// Editor keys: none. Needs a trigger collider; a mesh renderer, there for editing, is switched off at start.
// Looks up: "Canvas" for the loading panel at the escape.
#include "engine/physics/Collider.h"
#include "game/props/NoRender.h"

class Game2FinishMost : public NoRender {
 public:
  static constexpr int kLevel = 2;  // progress level the escape earns at least

  void OnTriggerEnter(engine::Collider& other) override;
};
