/*
 * Gives the bad-ending hunters their two shared helpers, easing the heading towards Player and
 * passing pose names to the Animator, for derived classes to call.
 */
#include "game/story/BadEndActor.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/story/Facing.h"

void BadEndActor::TurnTowardsPlayer() {
  if (!Player) return;
  const engine::Quat want = YawFromTo(transform().position(), Player->transform().position());
  // The share is taken per call, whatever the frame time: starting 90 degrees off, the first call
  // turns 9 and leaves 81, the next turns 8.1.
  transform().SetRotation(glm::slerp(transform().rotation(), want, kTurn));
}

void BadEndActor::SetAnimState(std::string_view pose) { anim_.Set(gameObject().GetComponent<engine::Animator>(), pose); }
