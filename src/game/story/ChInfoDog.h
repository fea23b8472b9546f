#pragma once
// The gallery's dog, "DogGrandPa" (its sound stays; it logs "111" at its start), on its turntable. See ChInfoModel.
#include "engine/scene_io/Registry.h"
#include "game/story/ChInfoModel.h"

class ChInfoDog : public ChInfoModel {
 public:
  ChInfoDog();
  static void Describe(engine::ClassBuilder<ChInfoDog>&) {}
};
