/*
 * Runs every bolt group from one table. A press passes the reach and wrench checks, Interact
 * counts the bolt in its group's counter, and the count that reaches kBolts calls Free, which
 * turns the cover into a falling body with a timer.
 */
#include "game/puzzles/screwObject.h"

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene_io/Registry.h"
#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/Destroy.h"
#include "game/ui/ShowMessage.h"

namespace {

using V = VariblesGlobal;

// Bolts keep references into this table, so it must live as long as they do. The first two rows
// free the same name but count apart: three bolts from one and one from the other free nothing.
const std::array kGroups = {
    //         class           counter      freed      knocked over
    ScrewGroup{"screwObject",  &V::Wrench,  "Krishka", false},
    ScrewGroup{"screwObject2", &V::Wrench2, "Krishka", false},
    ScrewGroup{"screwObject3", &V::Wrench3, "Dver",    true},
    ScrewGroup{"screwObject4", &V::Wrench4, "Dver2",   true},
};

// Makes one Register call per row, from ScrewBoltRow<0> as "screwObject" to ScrewBoltRow<3> as
// "screwObject4".
template <int... Rows>
void RegisterRows(engine::Registry& registry, std::integer_sequence<int, Rows...>) {
  (registry.Register<ScrewBoltRow<Rows>>(kGroups[Rows].className), ...);
}

}  // namespace

std::span<const ScrewGroup> ScrewGroups() { return kGroups; }

void RegisterScrewObjects(engine::Registry& registry) {
  RegisterRows(registry, std::make_integer_sequence<int, static_cast<int>(kGroups.size())>{});
}

void ScrewBolt::OnPointerDown() {
  if (!WithinReach()) return;
  if (VariblesGlobal::SelectObject == "wrench01") TapComponent::OnPointerDown();
  else ShowMessage(VariblesGlobalText::Text17);
}

// The count rises before the test, so 3 becomes 4 and frees the cover.
void ScrewBolt::Interact() {
  // The wrench is not asked for again: letting go of it mid-tap still brings the bolt out.
  if (++*group_.counter >= kBolts) Free();
  engine::Destroy(&gameObject());
}

void ScrewBolt::Free() const {
  engine::GameObject* cover = engine::Find(group_.freed);
  if (!cover) {
    engine::log::Line(gameObject().name + ": no \"" + group_.freed + "\" for its bolts to let go");
    return;
  }
  if (!cover->GetComponent<engine::Collider>())
    engine::log::Line(std::string(group_.freed) + " has no collider, so it cannot fall");
  // One body only: a cover that already carries one (held kinematic in the scene) is let go.
  auto* body = cover->GetComponent<engine::Rigidbody>();
  if (!body) body = cover->AddComponent<engine::Rigidbody>();
  body->SetKinematic(false);
  if (group_.knockedOver) {
    if (engine::GameObject* p = player()) body->AddForce(p->transform().forward() * kPush);
    PlaySound("sound/SoundDoorCrash");
  }
  // A fifth bolt would call Free again; this check keeps the timer already running.
  if (!cover->GetComponent<Destroy>()) cover->AddComponent<Destroy>()->DestroyTimer = kGoneAfter;
}
