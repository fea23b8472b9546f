/*
 * Plays a timed camera climb and then moves the player to its top. Start finds both objects and
 * takes the camera's own height as the starting point. Update moves the camera and counts down,
 * and the frame that takes the count below zero moves the player and destroys the camera object.
 */
#include "game/puzzles/CameraLadderDefaultPos.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/player/MovePlayerTo.h"

void CameraLadderDefaultPos::Start() {
  top_ = engine::Find("tp_ladder");
  if (!top_) engine::log::Line(gameObject().name + ": no \"tp_ladder\" to put the player on");
  player_ = engine::Find("FPSController");
  if (!player_) engine::log::Line(gameObject().name + ": no \"FPSController\" to lift up the ladder");
  height_ = transform().position().y;
}

void CameraLadderDefaultPos::Update() {
  const float dt = engine::Time::deltaTime();
  const engine::Vec3 at = transform().position();
  engine::log::Line(std::to_string(at.y));  // the height of every frame, so a run's log shows the climb
  // The timer can end the climb first: 4 s at 0.9 m/s is 3.6 m, so a start at y = 1 ends near 4.6.
  if (at.y < kTopY) height_ += kRiseSpeed * dt;
  drift_ += kDriftGrowth * dt;
  transform().SetPosition({at.x + drift_, height_, at.z});

  remaining_ -= dt;
  if (!(remaining_ < 0.0f)) return;
  engine::GameObject* p = player_.get();
  const engine::GameObject* top = top_.get();
  if (p && top) MovePlayerTo(*p, top->transform().position());
  engine::Destroy(&gameObject());
}
