/*
 * Plays the boat ending as three timed stages: pan, hold and return. The flags chain them, each
 * stage starting the next when its timer runs out. The stages only move the look target; the
 * camera is aimed last in each Update, so it follows the target's new position.
 */
#include "game/story/Game2Canoe.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/state/VariblesGlobal.h"
#include "game/story/FindNamed.h"

void Game2Canoe::Start() {
  if (VariblesGlobal::game2_Final != 0) {
    // At once, camera and all, so the bridge ending's camera is the only one from the first frame.
    engine::Engine::Get().DestroyImmediate(&gameObject());
    // Nothing may touch this object after its immediate removal.
    return;
  }
  agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
  engine::GameObject* goal = FindNamed("Game2Canoe", "SphereCanoe");
  // A missing agent or goal costs only the sailing; the camera sweep still plays.
  if (!agent_) {
    engine::log::Line("Game2Canoe: \"" + gameObject().name + "\" has no NavMeshAgent to sail with");
  } else if (goal && !agent_->SetDestination(goal->transform().position())) {
    engine::log::Line("Game2Canoe: \"SphereCanoe\" cannot be reached over the navmesh");
  }
  camera_ = FindNamed("Game2Canoe", "CameraCanoe");
  cameraLook_ = FindNamed("Game2Canoe", "CameraLookCanoe");
  if (cameraLook_) {
    lookX_ = cameraLook_->transform().position().x;
    lookY_ = cameraLook_->transform().position().y;
  }
}

// Writes the working x and y but keeps the target's current z.
void Game2Canoe::PlaceTarget() {
  if (!cameraLook_) return;
  const engine::Vec3 p = cameraLook_->transform().position();
  cameraLook_->transform().SetPosition({lookX_, lookY_, p.z});
}

void Game2Canoe::Update() {
  const float dt = engine::Time::deltaTime();
  if (!panFinished_) {
    panTimer_ -= dt;
    if (panTimer_ > 0.0f) {
      // Over 4 s this moves the target about -160 m in x and +4 m in y.
      lookX_ += -40.0f * dt;
      lookY_ += 1.0f * dt;
      PlaceTarget();
    } else {
      panFinished_ = 1;
      pauseIdle_ = 0;
    }
  }
  if (!pauseIdle_) {
    // Starts in the same frame that ends the pan, so that frame's time counts here too.
    pauseTimer_ -= dt;
    if (pauseTimer_ < 0.0f) {
      pauseIdle_ = 1;
      returnIdle_ = 0;
    }
  }
  if (!returnIdle_) {
    returnTimer_ -= dt;
    if (returnTimer_ > 0.0f) {
      // About +144 m in x and -6 m in y, so the target ends some 16 m in x and 2 m in y below its
      // start.
      lookX_ += 48.0f * dt;
      lookY_ += -2.0f * dt;
      PlaceTarget();
    }
  }
  if (camera_ && cameraLook_) camera_->transform().LookAt(cameraLook_->transform().position());
}
