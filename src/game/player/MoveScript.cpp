/*
 * Copies touch input into the FirstPersonController each frame. Start finds the joystick and the
 * look area once; Update reads their current values and does nothing if the object has no
 * controller.
 */
#include "game/player/MoveScript.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Joystick.h"
#include "game/player/FirstPersonController.h"
#include "game/player/FixedTouchField.h"
#include "game/state/VariblesGlobal.h"

namespace {

engine::ObjRef FindLogged(const char* name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log::Line(std::string("MoveScript: no \"") + name + "\" in the scene");
  return o;
}

}  // namespace

void MoveScript::Start() {
  joystick_ = FindLogged("Fixed Joystick");
  joyButton_ = engine::Find("JoyButton");
  touchField_ = FindLogged("TouchField");
}

void MoveScript::Update() {
  auto* controller = gameObject().GetComponent<FirstPersonController>();
  if (!controller) return;
  engine::Joystick* stick = joystick_ ? joystick_->GetComponent<engine::Joystick>() : nullptr;
  if (VariblesGlobal::PlayerHide != 0 || !stick) {
    // Written as zero rather than skipped, or the controller would keep the last direction and
    // walk on.
    controller->RunAxis = {0.0f, 0.0f};
  } else {
    controller->RunAxis = stick->Direction();
  }
  FixedTouchField* field = touchField_ ? touchField_->GetComponent<FixedTouchField>() : nullptr;
  // Assigned, not added up, because TouchDist is already the movement of one frame; without a look
  // area the view gets zero.
  controller->m_MouseLook.LookAxis = field ? field->TouchDist : engine::Vec2(0.0f);
}
