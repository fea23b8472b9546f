#pragma once
// The gallery's old woman, "GrandMA", on its turntable. See ChInfoModel.
#include "engine/scene_io/Registry.h"
#include "game/story/ChInfoModel.h"

class ChInfoMa : public ChInfoModel {
 public:
  ChInfoMa();
  static void Describe(engine::ClassBuilder<ChInfoMa>&) {}
};
