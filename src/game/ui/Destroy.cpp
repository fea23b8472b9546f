/*
 * Counts DestroyTimer down in frame time, then destroys the object carrying it.
 */
#include "game/ui/Destroy.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void Destroy::Update() {
  DestroyTimer -= engine::Time::deltaTime();
  if (DestroyTimer <= 0.0f) engine::Destroy(&gameObject());
}
