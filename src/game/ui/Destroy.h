#pragma once
// Removes its own object after a delay; sound resources carry it so whoever plays them never cleans up.
// (The engine's call is engine::Destroy; this is the component of the same name.)
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class Destroy : public engine::Component {
 public:
  float DestroyTimer = 0.0f;  // seconds left; 0 or less goes on the first frame

  void Update() override;

  static void Describe(engine::ClassBuilder<Destroy>& c) { c.Field("DestroyTimer", &Destroy::DestroyTimer); }
};
