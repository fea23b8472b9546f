/*
 * Turns a press and release on an object into one Interact call. The press handler stores a time
 * only when the player is in reach; the release handler tests reach again, since the player may
 * have moved, and applies the timing its mode asks for. Without a player nothing is in reach, so
 * no tap counts.
 */
#include "game/items/TapComponent.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"

void TapComponent::Start() {
  player_ = engine::Find("FPSController");
  if (!player_) engine::log::Line(gameObject().name + ": no \"FPSController\" to measure the reach from");
}

bool TapComponent::WithinReach() const {
  const engine::GameObject* p = player_.get();
  if (!p) return false;
  const engine::Vec3 d = transform().position() - p->transform().position();
  const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return distance <= reach_;
}

bool TapComponent::DropButtonHeld() const {
  engine::UiSystem& ui = engine::Engine::Get().ui();
  if (!ui.pointerOverUi()) return false;
  const engine::GameObject* selected = ui.selected();
  return selected && selected->name == "IcoDropDown";
}

void TapComponent::OnPointerDown() {
  // A press out of reach leaves the older time standing, so its release is measured from the last
  // counted press.
  if (WithinReach()) pressTime_ = engine::Time::time();
}

void TapComponent::OnPointerUp() {
  switch (release_) {
    case TapRelease::Untimed:
      if (WithinReach()) Interact();
      return;
    case TapRelease::DropButtonGuard:
      // Lifting the finger off the drop button must not pick the item straight back up.
      if (DropButtonHeld()) return;
      [[fallthrough]];
    case TapRelease::Plain: {
      const float held = engine::Time::time() - pressTime_;
      if (held <= kTapWindow && WithinReach()) Interact();
      return;
    }
  }
}
