#pragma once
// The finish line of the car ending, invisible across the road. When the car (a collider tagged
// "Player", or an object named "Player" bumping into it) reaches it, the end panel "Panel" shows and
// the car's engine fades out within a second; 5 s after the first contact the caption "ImageText"
// goes and the buttons panel "Panel2" shows. A later contact shows the end panel again.
//
// Editor keys: none.
// Looks up when it starts: "BMWX54" (its AudioSource), "FinishText", "TextRate", "TextMain",
// "Panel", "Panel2", "ImageText" (all active then; it hides both panels itself).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioSource.h"

class trigger : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(engine::Collider& other) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Reached();

  engine::ObjRef panel_;      // end panel
  engine::ObjRef panel2_;     // buttons panel
  engine::ObjRef imageText_;  // caption image, removed with the buttons
  float buttonsDelay_ = 5.0f; // seconds from the first contact to the buttons
  int buttonsShown_ = 0;
  int reached_ = 0;
  engine::CompRef<engine::AudioSource> carSound_;
};
