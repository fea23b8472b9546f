#pragma once
// The old man: keeps his post ("PosGrandPA", destroyed when he starts), goes back to it after every search
// or long stand, and heads for the player when a camera zone alerts him while he is at the post. The rest
// is the hunter's (Hunter.h). Editor fields: none; the scene gives his agent speed (classic and ghost;
// hard 3.8, easy 2.0 m/s). Looked up: "CameraGrandPA", "PosGrandPA".
#include "engine/core/Math.h"
#include "game/enemies/Hunter.h"

class HumanPa : public Hunter {
 public:
  static engine::Vec3 PositionGo;   // his target, world metres
  static engine::Vec3 PositionOld;  // his position at the end of the last frame
  static bool CameraPosition;       // true while he stands within 1 m of his post (measured in state 0)
  static int State2;                // 1 asks him to head for the player; his next frame sets it back to 0

  static constexpr float kAtPost = 1.0f;  // m

  static const HunterKind kKind;

  HumanPa() : Hunter(kKind) {}

  static void Reset();  // back to the fresh-process values (tests)

  engine::Vec3 post() const { return post_; }

 protected:
  void StartTarget() override;
  const char* StartPose() const override { return "idle"; }
  void Started() override;
  void BeforeStateStep() override;
  void WalkStep() override;
  void GoToTarget() override;
  void SearchDone() override { PositionGo = post_; }
  void StoodTooLong() override { PositionGo = post_; }

 private:
  engine::Vec3 post_{0.0f};
};
