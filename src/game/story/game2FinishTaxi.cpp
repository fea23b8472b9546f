/*
 * Adds Speed times the frame time to its own x each frame: at -10 m/s, a 0.02 s frame moves the
 * car by -0.2 m.
 */
#include "game/story/game2FinishTaxi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void game2FinishTaxi::Start() { x_ = transform().position().x; }

void game2FinishTaxi::Update() {
  x_ += Speed * engine::Time::deltaTime();
  const engine::Vec3 p = transform().position();
  transform().SetPosition({x_, p.y, p.z});
}
