#pragma once
// The message box: shows the sentence handed over in VariblesGlobal::infoboxText, then removes itself.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class infoboxText : public engine::Component {
 public:
  float ShowTimer = 5.0f;  // seconds left on screen

  void Start() override;
  void Update() override;

  static void Describe(engine::ClassBuilder<infoboxText>& c) { c.Field("ShowTimer", &infoboxText::ShowTimer); }
};
