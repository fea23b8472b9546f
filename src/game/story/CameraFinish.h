#pragma once
// The camera of the car ending. The car's two crashes through the garage are heard from here at
// 1.1 s and 1.6 s ("Sound/SoundBoxCrash", "Sound/SoundBoxCrash2"). From 3 s it turns about the
// vertical only: slowly towards a heading of 0 degrees until it is under 60, then quickly to 95,
// and once past about 94.6 it settles at 90 (looking down the road, world +x).
//
// Editor keys: none. Start it turned to its opening heading (120 degrees in "final").
#include "engine/core/Component.h"

class CameraFinish : public engine::Component {
 public:
  void Update() override;
  int turnStage() const { return turnStage_; }

 private:
  void Crash(const char* resource);

  float wantedYaw_ = 0.0f;    // degrees about world up
  float turnRate_ = 0.3f;     // share of the remaining turn per second
  int turnStage_ = 0;         // 0 slow turn, 1 fast turn, 2 settling
  int crash1Played_ = 0;
  int crash2Played_ = 0;
  float turnDelay_ = 3.0f;    // seconds before the turning starts
  float crashTimer_ = 1.1f;   // seconds to the first crash; the second comes 0.5 s later
};
