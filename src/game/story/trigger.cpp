/*
 * Start fills the texts and hides both panels. The contact callbacks only set state through
 * Reached; from then on Update does the timed work, fading the car's sound and counting down to
 * the buttons side by side.
 */
#include "game/story/trigger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/VariblesGlobalText.h"
#include "game/story/FindNamed.h"
#include "game/ui/SetUiText.h"

void trigger::Start() {
  if (engine::GameObject* car = FindNamed("trigger", "BMWX54")) {
    carSound_ = car->GetComponent<engine::AudioSource>();
    if (!carSound_) engine::log::Line("trigger: \"BMWX54\" has no AudioSource to fade");
  }
  // Only the mesh is switched off; the object stays active so that contacts still arrive.
  if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
  SetUiText("trigger", "FinishText", VariblesGlobalText::Text29);
  SetUiText("trigger", "TextRate", VariblesGlobalText::Text30);
  SetUiText("trigger", "TextMain", VariblesGlobalText::Text31);
  // Every name first: a hidden panel can no longer be found, nor what it holds.
  panel_ = FindNamed("trigger", "Panel");
  panel2_ = FindNamed("trigger", "Panel2");
  imageText_ = FindNamed("trigger", "ImageText");
  if (panel2_) panel2_->SetActive(false);
  if (panel_) panel_->SetActive(false);
}

void trigger::OnCollisionEnter(engine::Collider& other) {
  if (other.gameObject().name == "Player") Reached();
}

void trigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag == "Player") Reached();
}

void trigger::Reached() {
  if (panel_) panel_->SetActive(true);
  // Repeated contacts leave the flag at 1 and do not reset buttonsDelay_, so the five seconds run
  // from the first one.
  reached_ = 1;
}

void trigger::Update() {
  if (!reached_) return;
  // The frame time doubles as the volume step: a sound at 0.6 is silent after 0.6 s.
  const float dt = engine::Time::deltaTime();
  // Held at silence rather than below it: a negative level means nothing to the sound device.
  if (carSound_ && carSound_->volume > 0.0f) carSound_->volume = std::max(0.0f, carSound_->volume - dt);
  // This return sits below the fade so that the volume is still held down after the buttons are
  // out.
  if (buttonsShown_) return;
  buttonsDelay_ -= dt;
  if (buttonsDelay_ > 0.0f) return;
  buttonsShown_ = 1;
  if (imageText_) engine::Destroy(imageText_.get());
  if (panel2_) panel2_->SetActive(true);
}
