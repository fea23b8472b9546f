#pragma once
// Hides its object's mesh when the scene starts; colliders and every other component keep working
// (invisible blockers, volumes drawn only in the editor).
//
// Editor keys: none.
#include "engine/core/Component.h"

class NoRender : public engine::Component {
 public:
  void Start() override;
};
