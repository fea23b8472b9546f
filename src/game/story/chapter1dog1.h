#pragma once
// Dog 1 of the old man's bad ending (runs to the old man and stays). See BadEndDog.
#include "engine/scene_io/Registry.h"
#include "game/story/BadEndDog.h"

class chapter1dog1 : public BadEndDog {
 public:
  chapter1dog1();
  static void Describe(engine::ClassBuilder<chapter1dog1>&) {}
};
