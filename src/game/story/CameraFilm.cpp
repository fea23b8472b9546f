/*
 * Raises the camera steadily while it stays aimed at a sphere looked up once at the start, and
 * drifts that sphere once the delay has run out.
 */
#include "game/story/CameraFilm.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void CameraFilm::Start() {
  cameraHeight_ = transform().position().y;
  sphere_ = engine::Find("PromoSphere");
  if (!sphere_) engine::log::Line(gameObject().name + ": CameraFilm finds no object named \"PromoSphere\" to film");
}

void CameraFilm::Update() {
  const float dt = engine::Time::deltaTime();
  cameraHeight_ += kRise * dt;
  const engine::Vec3 p = transform().position();
  // Height comes from the camera's own running total, so outside changes to y are overwritten
  // while x and z are kept.
  transform().SetPosition({p.x, cameraHeight_, p.z});
  delay_ -= dt;
  engine::GameObject* sphere = sphere_.get();
  if (!sphere) return;
  if (delay_ < 0.0f) sphere->transform().Translate({kRise * dt, kRise * dt, 0.0f});
  transform().LookAt(sphere->transform().position());
}
