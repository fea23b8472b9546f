/*
 * Switches the MeshRenderer off once at start; an object without one is left alone.
 */
#include "game/props/NoRender.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void NoRender::Start() {
  if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}
