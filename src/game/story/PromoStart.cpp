/*
 * Sends the intro walker to the bench and ends the intro on arrival. Start sets the blood overlay
 * and creates the black canvas; Update undoes both. The walking_ flag ties them together: it is
 * set last in Start, and without it Update does nothing.
 */
#include "game/story/PromoStart.h"

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/InstantiateOnCanvas.h"

void PromoStart::Start() {
  agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
  engine::GameObject* bench = engine::Find("benchCushion782q1");
  // Leaves before the overlay and canvas are touched, so a failed intro has nothing to undo.
  if (!agent_ || !bench) {
    engine::log::Line(gameObject().name + ": PromoStart needs " +
                      (agent_ ? "an object named \"benchCushion782q1\"" : "a NavMeshAgent") + "; the intro does not play");
    return;
  }
  target_ = bench->transform().position();
  if (!agent_->SetDestination(target_))
    engine::log::Line(gameObject().name + ": PromoStart finds no navmesh path to \"benchCushion782q1\"");
  VariblesGlobal::tCanvasBlood = 1;
  canvas_ = InstantiateOnCanvas("UI/CanvasBlack", "CanvasBlack");
  walking_ = true;
}

void PromoStart::Update() {
  // Height counts in the distance: 1.2 m across and 1.6 m up is exactly 2.0 m, which is an
  // arrival.
  if (!walking_ || glm::distance(transform().position(), target_) > kArrival) return;
  // Cleared first, so the ending can't run twice.
  walking_ = false;
  VariblesGlobal::tCanvasBlood = 0;
  if (engine::GameObject* canvas = canvas_.get()) engine::Destroy(canvas);
  engine::Destroy(&gameObject());
}
