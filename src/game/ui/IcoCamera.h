#pragma once
// The camera warning icon: pulses between 140 and 180 canvas units for as long as it exists.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class IcoCamera : public engine::Component {
 public:
  void Update() override;

  float size() const { return size_; }

 private:
  float size_ = 140.0f;  // canvas units, both sides
  float step_ = 0.0f;    // canvas units per frame, set only at the two bounds
};
