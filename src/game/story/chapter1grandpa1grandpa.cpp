/*
 * Moves the old man through wait, walk, search and idle by the static Action, which the ending's
 * camera sets to start him. While waiting he only turns towards the player.
 */
#include "game/story/chapter1grandpa1grandpa.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/state/VariblesGlobal.h"

int chapter1grandpa1grandpa::Action = chapter1grandpa1grandpa::kWait;

void chapter1grandpa1grandpa::Start() {
  if (VariblesGlobal::BadEndNumber != 1) {
    engine::Destroy(&gameObject());
    return;
  }
  playing_ = true;
  // Action is static and can hold a value from an earlier playing.
  Action = kWait;
  position_ = transform().position();
}

void chapter1grandpa1grandpa::Update() {
  if (!playing_) return;
  const float dt = engine::Time::deltaTime();
  TurnTowardsPlayer();
  if (Action == kWalk) {
    SetAnimState("walk");
    // Over 2 s he covers about 2 m, counted from the position saved in Start.
    position_.z -= kWalkSpeed * dt;
    walkTimer_ -= dt;
    if (walkTimer_ <= 0.0f) Action = kSearch;
    transform().SetPosition(position_);
  }
  // A separate test, so the search begins in the frame that ends the walk.
  if (Action == kSearch) {
    SetAnimState("search");
    searchTimer_ -= dt;
    if (searchTimer_ <= 0.0f) {
      Action = kIdle;
      SetAnimState("idle");
      return;
    }
  }
  if (Action == kIdle) SetAnimState("idle");
}
