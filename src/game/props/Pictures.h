#pragma once
// A sign with 3D text that shows one of the game's localised texts, in the language current when the
// sign starts. Numbers outside 1..7 keep the text the scene gave the sign.
//   1 NO_translate1   2 NO_translate2   3 Text19 (workbench)   4 Text36 (went fishing)
//   5 Text47 (village name)   6 Text48 (not waiting for you)   7 Text52 (my mom and dad)
//
// Editor keys:
//   Number  int, default 0: which text the sign shows.
// Needs a TextMesh on the same object.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class Pictures : public engine::Component {
 public:
  int Number = 0;

  void Start() override;

  static void Describe(engine::ClassBuilder<Pictures>& c) { c.Field("Number", &Pictures::Number); }
};
