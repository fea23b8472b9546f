#pragma once
// The gallery's old man, "GrandPA", on its turntable. See ChInfoModel.
#include "engine/scene_io/Registry.h"
#include "game/story/ChInfoModel.h"

class ChInfoPa : public ChInfoModel {
 public:
  ChInfoPa();
  static void Describe(engine::ClassBuilder<ChInfoPa>&) {}
};
