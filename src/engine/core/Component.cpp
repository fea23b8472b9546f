/*
 * Settles whether a component may run, keeps its enable hooks paired with its flag, and hands its
 * routines to the one running Engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on || destroyed_) return;
  enabled_ = on;
  // Before Awake or under an inactive object only the flag changes; FinishCreation or
  // NotifyActivation reads it later.
  if (!awake_ || !owner_->activeInHierarchy()) return;
  if (on && !enableNotified_) {
    enableNotified_ = true;
    OnEnable();
  } else if (!on && enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

void Component::StartRoutine(Routine routine) { Engine::Get().StartRoutine(*this, std::move(routine)); }
void Component::StopAllRoutines() { Engine::Get().StopRoutines(*this); }

}  // namespace engine
