#pragma once
// The old woman's bad ending, seen by the caught player: the camera is dragged along while she waits
// ahead, is lifted to her face (18 s), she strikes (19.1 s), kicks the camera aside with a laugh
// (20.1 s), and the death panel follows (22.3 s).
// Editor: nothing; "LookCamera1" is the point it faces.
#include "engine/scene_io/Registry.h"
#include "game/story/BadEndTimeline.h"

class chapter1granny1 : public BadEndTimeline {
 public:
  static constexpr float kKick = 100.0f;  // N along its right, for one physics step

  chapter1granny1();
  static void Describe(engine::ClassBuilder<chapter1granny1>&) {}

 protected:
  void Act(int step, float dt) override;

 private:
  bool kicked_ = false;
  bool panelShown_ = false;
};
