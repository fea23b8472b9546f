/*
 * Hides its mesh at the start and, when the player enters while the old man is at his post, sets a
 * request in HumanPa that his next frame turns into a new target.
 */
#include "game/enemies/CameraZone.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/HumanPa.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/InstantiateOnCanvas.h"

void CameraZone::Start() {
  if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

void CameraZone::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag != "Player" || !HumanPa::CameraPosition) return;
  if (cableCuts_ && VariblesGlobal::Camera01 != 0) return;
  if (!engine::Find("IcoCamera")) InstantiateOnCanvas("UI/IcoCamera", "IcoCamera");
  HumanPa::State2 = 1;
}
