#include "game/puzzles/ActionWood.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/VariblesGlobal.h"

void ActionWood::Start() {
  TapComponent::Start();
  laidBoard_ = engine::Find("set_wood");
  if (laidBoard_) laidBoard_->SetActive(false);
  else engine::log::Line(gameObject().name + ": no \"set_wood\" to lay over the hole");
}

void ActionWood::OnPointerDown() {
  engine::log::Line("CLICK");
  if (VariblesGlobal::SelectObject == "Wood") TapComponent::OnPointerDown();
}

void ActionWood::Interact() {
  engine::GameObject* laid = laidBoard_.get();
  if (!laid) return;
  // Emptied, not dropped: the hand manager sees "set_wood" shown and knows the board is used up.
  VariblesGlobal::SelectObject = "";
  if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
  laid->SetActive(true);
}
