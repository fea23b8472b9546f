#pragma once
// screwObject, screwObject2, screwObject3, screwObject4 — the bolts of four bolted covers, one class per
// group, one behaviour for all: each bolt comes out with a tap while the wrench ("wrench01") is in hand and
// counts in its group's counter; at four or more the group's cover gets a rigid body and falls away (the
// doors are also pushed 100 N for one physics step along the player's facing, with a crash), and is gone
// 2 s later. The wrench is never used up.
//
// Editor keys: none.
// Looks up: "FPSController"; at the fourth bolt "Krishka" (screwObject, screwObject2), "Dver"
// (screwObject3) or "Dver2" (screwObject4).
// Counters: VariblesGlobal::Wrench, Wrench2, Wrench3, Wrench4. A press within 3 m without the wrench
// shows Text17.
#include <span>

#include "game/items/TapComponent.h"

namespace engine {
class Registry;
}

struct ScrewGroup {
  const char* className;  // the class name in scene files
  int* counter;           // bolts out so far, a VariblesGlobal counter
  const char* freed;      // the object the fourth bolt lets go
  bool knockedOver;       // pushed along the player's facing with "sound/SoundDoorCrash"; else it just drops
};

std::span<const ScrewGroup> ScrewGroups();

class ScrewBolt : public TapComponent {
 public:
  static constexpr float kReach = 3.0f;      // metres
  static constexpr int kBolts = 4;           // bolts that hold a cover
  static constexpr float kPush = 100.0f;     // N, for one physics step
  static constexpr float kGoneAfter = 2.0f;  // seconds from falling to leaving the scene

  void OnPointerDown() override;

 protected:
  explicit ScrewBolt(const ScrewGroup& group) : TapComponent(kReach), group_(group) {}
  void Interact() override;

 private:
  void Free() const;

  const ScrewGroup& group_;
};

// A distinct type per group, so each registers under its own name.
template <int Row>
class ScrewBoltRow final : public ScrewBolt {
 public:
  ScrewBoltRow() : ScrewBolt(ScrewGroups()[Row]) {}
};

void RegisterScrewObjects(engine::Registry& registry);
