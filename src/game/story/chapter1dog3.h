#pragma once
// Dog 3 of the old man's bad ending (runs to the old man and stays). See BadEndDog.
#include "engine/scene_io/Registry.h"
#include "game/story/BadEndDog.h"

class chapter1dog3 : public BadEndDog {
 public:
  chapter1dog3();
  static void Describe(engine::ClassBuilder<chapter1dog3>&) {}
};
