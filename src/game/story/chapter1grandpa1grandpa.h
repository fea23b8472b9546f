#pragma once
// The old man in his bad ending: he faces the caught player; told to act by the ending's camera he
// walks 1 m/s along -z for 2 s, searches 2 s, then stands idle. Removes itself unless BadEndNumber is 1.
// Editor: Player (see BadEndActor).
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"
#include "game/story/BadEndActor.h"

class chapter1grandpa1grandpa : public BadEndActor {
 public:
  enum : int { kWait = 0, kWalk = 1, kSearch = 2, kIdle = 3 };
  static int Action;  // written by the old man's ending camera

  static constexpr float kWalkSpeed = 1.0f;  // m/s along -z

  void Start() override;
  void Update() override;

  static void Reset() { Action = kWait; }
  static void Describe(engine::ClassBuilder<chapter1grandpa1grandpa>& c) { c.Field("Player", &BadEndActor::Player); }

 private:
  float walkTimer_ = 2.0f;    // s
  float searchTimer_ = 2.0f;  // s
  engine::Vec3 position_{0.0f};
  bool playing_ = false;
};
