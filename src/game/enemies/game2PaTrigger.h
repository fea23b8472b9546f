#pragma once
// The marked spot of chapter two: the first hunter (a collider tagged "Bot") to walk into it or hit it sends
// the dog from following the old man to its patrol (VariblesGlobal::game2_PosGrandPA = 1), and the spot goes.
// Editor fields: none. Its object: a trigger collider and a mesh for editing, switched off when it starts.
#include "engine/core/Component.h"

class game2PaTrigger : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override { Reached(other); }
  void OnCollisionEnter(engine::Collider& other) override { Reached(other); }

 private:
  void Reached(const engine::Collider& other);
  bool reached_ = false;  // set once; the object goes at the end of the frame
};
