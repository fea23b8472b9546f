#pragma once
// The old woman: wanders between the landmarks of her scene, searches 5 s where she arrives, and goes
// wherever a noise or a hiding place sends her through PositionGo. The rest is the hunter's (Hunter.h).
// Editor fields: none; the scene gives her agent speed (classic and ghost; hard 3.5, easy 1.8 m/s).
// Looked up: "CameraGrandMA", and the landmarks of "game" ("table45", "ChairMainRoom", "pumpkin371",
// "kitchenFridge", "sideTable_4") or "game2" ("campfireStones", "treeStump1", "Stairs758", "treeStump2").
#include "engine/core/Math.h"
#include "game/enemies/Hunter.h"

class HumanMa : public Hunter {
 public:
  // World position, metres, that the old woman heads for; (0, 0, 0) in a fresh process. Shared by every
  // old woman and kept across scene loads: a hiding place or a broken box or wall writes it.
  static engine::Vec3 PositionGo;
  static engine::Vec3 PositionOld;  // her position at the end of the last frame

  static const HunterKind kKind;

  HumanMa() : Hunter(kKind) {}

  static void Reset();  // back to the fresh-process values (tests)

  void PickNextTarget();

 protected:
  void StartTarget() override;
  void SearchDone() override { PickNextTarget(); }
  void StoodTooLong() override { PickNextTarget(); }
};
