#pragma once
// The old woman in her bad ending: she faces the caught player and attacks once the ending's camera
// says so. Removes itself unless BadEndNumber is 0.
// Editor: Player (see BadEndActor).
#include "engine/scene_io/Registry.h"
#include "game/story/BadEndActor.h"

class chapter1granny1granny : public BadEndActor {
 public:
  enum : int { kWait = 0, kAttack = 1 };
  static int Action;  // written by the old woman's ending camera

  void Start() override;
  void Update() override;

  static void Reset() { Action = kWait; }
  static void Describe(engine::ClassBuilder<chapter1granny1granny>& c) { c.Field("Player", &BadEndActor::Player); }

 private:
  bool playing_ = false;
};
