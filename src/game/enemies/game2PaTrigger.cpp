/*
 * Hides its marker mesh at start, then acts on the first "Bot" contact.
 */
#include "game/enemies/game2PaTrigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/VariblesGlobal.h"

void game2PaTrigger::Start() {
  if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

void game2PaTrigger::Reached(const engine::Collider& other) {
  // One hunter may cause several callbacks before the object goes; only the first counts.
  if (reached_ || other.gameObject().tag != "Bot") return;
  reached_ = true;
  VariblesGlobal::game2_PosGrandPA = 1;
  engine::Destroy(&gameObject());
}
