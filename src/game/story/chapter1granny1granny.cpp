/*
 * Turns towards the player each frame and polls the shared Action; the attack animation is set
 * once that reads kAttack.
 */
#include "game/story/chapter1granny1granny.h"

#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"

int chapter1granny1granny::Action = chapter1granny1granny::kWait;

void chapter1granny1granny::Start() {
  if (VariblesGlobal::BadEndNumber != 0) {
    engine::Destroy(&gameObject());
    return;
  }
  playing_ = true;
  // Action is static and outlives the scene, so a kAttack left from an earlier ending has to be
  // cleared here.
  Action = kWait;
}

void chapter1granny1granny::Update() {
  if (!playing_) return;
  TurnTowardsPlayer();
  if (Action == kAttack) SetAnimState("attack");
}
