#pragma once
// meatbig — the big piece of meat hanging up. Cut with the knife ("Knife") in the hand from within 3 m, it
// drops the meat piece "gm_meat" one metre below itself with a put-down sound; cut again, it brings the
// same piece back there. The big meat stays and the knife stays in the hand. A press without the knife
// says so. While the piece is in the hand it is hidden, so a cut then only makes the sound.
//
// Editor keys: none.
// Looks up: "FPSController"; "gm_meat" at each cut.
#include "game/puzzles/ToolTap.h"

class meatbig : public ToolTap {
 public:
  static constexpr float kReach = 3.0f;  // metres, press and release
  static constexpr float kDrop = 1.0f;   // metres below the big meat's origin where the piece lands

  meatbig();

 protected:
  void Interact() override;
};
