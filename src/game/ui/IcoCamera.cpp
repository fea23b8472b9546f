#include "game/ui/IcoCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void IcoCamera::Update() {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta = {size_, size_};
  // The step is frozen between the bounds, so a slow frame at a bound sets the pace for the whole swing.
  if (size_ <= 140.0f) step_ = 70.0f * engine::Time::deltaTime();
  if (size_ >= 180.0f) step_ = -70.0f * engine::Time::deltaTime();
  size_ += step_;
}
