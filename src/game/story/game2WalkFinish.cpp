/*
 * Start finds the named objects once and sends the agent off; after that Update only moves the
 * look target and turns the camera to it. The target is first panned from its placed position,
 * then pinned to the car.
 */
#include "game/story/game2WalkFinish.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/state/VariblesGlobal.h"
#include "game/story/FindNamed.h"

void game2WalkFinish::Start() {
  if (VariblesGlobal::game2_Final != 1) {
    leaving_ = true;
    engine::Destroy(&gameObject());
    return;
  }
  agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
  engine::GameObject* goal = FindNamed("game2WalkFinish", "SphereWalk");
  if (!agent_) {
    engine::log::Line("game2WalkFinish: \"" + gameObject().name + "\" has no NavMeshAgent to walk with");
  } else if (goal && !agent_->SetDestination(goal->transform().position())) {
    engine::log::Line("game2WalkFinish: \"SphereWalk\" cannot be reached over the navmesh");
  }
  cameraLook_ = FindNamed("game2WalkFinish", "CameraLookWalk");
  camera_ = FindNamed("game2WalkFinish", "CameraWalk");
  car_ = FindNamed("game2WalkFinish", "CopCar");
  if (cameraLook_) {
    lookX_ = cameraLook_->transform().position().x;
    lookY_ = cameraLook_->transform().position().y;
  }
}

void game2WalkFinish::Update() {
  // Without the look target there is nothing to pan or face, but the agent sent off in Start still
  // walks.
  if (leaving_ || !cameraLook_) return;
  const float dt = engine::Time::deltaTime();
  if (!panFinished_) {
    panTimer_ -= dt;
    // The frame that uses up the timer no longer pans but hands over to the car, so the pan covers
    // slightly less than 60 m in x and 2 m in y.
    if (panTimer_ > 0.0f) {
      lookX_ += -30.0f * dt;
      lookY_ += 1.0f * dt;
      const engine::Vec3 p = cameraLook_->transform().position();
      cameraLook_->transform().SetPosition({lookX_, lookY_, p.z});
    } else {
      panFinished_ = 1;
      followIdle_ = 0;
    }
  }
  // Placed after the pan and before LookAt so the camera faces this frame's target; without a car
  // the target stays where the pan ended.
  if (!followIdle_ && car_) cameraLook_->transform().SetPosition(car_->transform().position());
  if (camera_) camera_->transform().LookAt(cameraLook_->transform().position());
}
