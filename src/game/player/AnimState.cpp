/*
 * Turns pose changes into animator writes, comparing with the remembered pose first so repeats
 * write nothing.
 */
#include "game/player/AnimState.h"

#include "engine/anim/Animator.h"

void AnimState::Set(engine::Animator* animator, std::string_view pose) {
  if (pose == last_) return;
  last_ = pose;
  if (!animator) return;
  for (std::string_view p : family_) animator->SetBool(std::string(p), false);
  animator->SetBool(std::string(pose), true);
}
