#include "game/puzzles/ladder.h"

#include "engine/core/Engine.h"

namespace {
const engine::Vec3 kClimbCamera{-89.54f, 2.2f, -90.31f};  // world; the shot looks along +x from here
const engine::Vec3 kClimbCameraTurn{0.0f, 90.0f, 0.0f};   // Euler degrees
}  // namespace

void ladder::Start() {
  TapComponent::Start();
  cameraPosition_ = kClimbCamera;
}

void ladder::Interact() {
  const engine::GameObject* p = player();
  if (!p || !(p->transform().position().y < kMaxClimbY)) return;
  engine::GameObject* camera = engine::Instantiate("CameraLaddern");
  if (!camera) return;  // the engine has named the missing resource
  camera->transform().SetPosition(cameraPosition_);
  camera->transform().SetEulerAngles(kClimbCameraTurn);
}
