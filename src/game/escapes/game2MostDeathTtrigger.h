#pragma once
// The gap in the broken bridge: an invisible volume below the deck. The player who steps into it
// before the board is laid is back at "SpawnPoint" at once, with whatever was in the hand; nothing
// else changes (no death is counted). Hunters and anything else not tagged "Player" pass through.
//
// Editor keys: none. Needs a trigger collider; a mesh renderer, there for editing, is switched off at start.
// Looks up: "FPSController" when it starts; "SpawnPoint" at each entry.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/props/NoRender.h"

class game2MostDeathTtrigger : public NoRender {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::ObjRef player_;  // "FPSController", the one moved back
};
