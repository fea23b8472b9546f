#pragma once
// The old man's bad ending, seen by the caught player: he looks the player over, laughs and shoves the
// camera backwards to the ground (12 s), whistles up his three dogs (15 s) and the camera turns to
// watch them come. The death panel comes from the attacking dog, not from here.
// Editor: nothing; "LookCamera2" is the point it faces. Its start also clears the dogs' release and the
// old man's action, whichever ending plays.
#include "engine/scene_io/Registry.h"
#include "game/story/BadEndTimeline.h"

class chapter1grandpa1 : public BadEndTimeline {
 public:
  static constexpr float kShove = 600.0f;  // N against its facing, for one physics step

  chapter1grandpa1();
  static void Describe(engine::ClassBuilder<chapter1grandpa1>&) {}

 protected:
  void BeforeVariantTest() override;
  void Act(int step, float dt) override;

 private:
  bool pushed_ = false;
  bool bodyRemoved_ = false;
  bool whistled_ = false;
  bool deathSound_ = false;
};
