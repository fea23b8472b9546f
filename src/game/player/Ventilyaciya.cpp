/*
 * Turns the player's entering and leaving into tCanvasUpDown 1 and 0, which MeHuman::Update reads
 * every frame.
 */
#include "game/player/Ventilyaciya.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/state/VariblesGlobal.h"

void Ventilyaciya::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag == "Player") VariblesGlobal::tCanvasUpDown = 1;
}

void Ventilyaciya::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag == "Player") VariblesGlobal::tCanvasUpDown = 0;
}
