#pragma once
// Dog 2 of the old man's bad ending (the attacker: 5 s after the release it goes for the player and shows the death panel). See BadEndDog.
#include "engine/scene_io/Registry.h"
#include "game/story/BadEndDog.h"

class chapter1dog2 : public BadEndDog {
 public:
  chapter1dog2();
  static void Describe(engine::ClassBuilder<chapter1dog2>&) {}
};
