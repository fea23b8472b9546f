#include "game/props/RotateFlareHolder.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateFlareHolder::Update() {
  const float dt = engine::Time::deltaTime();
  engine::Quat q = transform().localRotation();
  // About the object's own axes, one after the other, so each turn uses the axes the last one left.
  q = q * glm::angleAxis(glm::radians(kDownSpeed * dt), -engine::kUp);
  q = q * glm::angleAxis(glm::radians(kLeftSpeed * dt), -engine::kRight);
  q = q * glm::angleAxis(glm::radians(kBackSpeed * dt), -engine::kForward);
  transform().SetLocalRotation(glm::normalize(q));
}
