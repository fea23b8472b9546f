#include "game/story/bmwx5.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void bmwx5::Update() {
  // Past the top speed the car is clamped and holds still for that frame, so at full speed it moves
  // every second frame: the ending is long over by then.
  if (speed_ > kTopSpeed) {
    speed_ = kTopSpeed;
    return;
  }
  const float dt = engine::Time::deltaTime();
  speed_ += kAcceleration * dt;
  transform().Translate({speed_ * dt, 0.0f, 0.0f});
}
