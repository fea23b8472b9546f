/*
 * Runs each dog through a one-way chain of states: waiting, running and, for the attacker,
 * attacking and done. The start signal is the shared flag BadEndDog1, polled every frame, and both
 * countdowns use frame time. Missing agents or targets are logged, and the states advance without
 * them.
 */
#include "game/story/BadEndDog.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/InstantiateOnCanvas.h"

void BadEndDog::Start() {
  agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
  if (agent_) agent_->speed = kind_.speed;
  else engine::log::Line(gameObject().name + ": no NavMeshAgent; the dog will not run");
  SetAnimState("isWalking2");
}

void BadEndDog::Update() {
  // The state test makes this happen once, though the flag stays set. The target's position is
  // read at that moment, so the dog does not follow later movement.
  if (state_ == kWait && VariblesGlobal::BadEndDog1 == 1) {
    state_ = kReleased;
    state_ = kRun;
    engine::GameObject* grandpa = engine::Find("GrandPa1");
    if (!grandpa) engine::log::Line(gameObject().name + ": no object named \"GrandPa1\" to run to");
    else if (agent_) agent_->SetDestination(grandpa->transform().position());
  }
  // Dogs that do not attack stay in kRun for good.
  if (!kind_.attacker) return;
  const float dt = engine::Time::deltaTime();
  if (state_ == kRun) {
    attackDelay_ -= dt;
    if (attackDelay_ <= 0.0f) {
      state_ = kAttack;
      if (agent_) agent_->speed = kAttackSpeed;
      SetAnimState("isAttacking");
      engine::Instantiate("sound/soundDogAttack");
    }
  }
  // Not an else: the frame that starts the attack already takes its dt off killDelay_.
  if (state_ == kAttack) {
    killDelay_ -= dt;
    if (killDelay_ <= 0.0f) {
      // Leaving kAttack keeps the sound and the death panel from being created again next frame.
      state_ = kDone;
      engine::Instantiate("soundHuman/SoundDeathMe");
      InstantiateOnCanvas("UI/PanelDeath", "mPanelDead");
    }
  }
}

void BadEndDog::SetAnimState(std::string_view pose) { anim_.Set(gameObject().GetComponent<engine::Animator>(), pose); }
