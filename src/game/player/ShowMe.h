#pragma once
// The leave button shown while the player hides: it ends the hiding, puts the view back to the
// player's own camera and goes. The hiding place that creates it hands it its camera.
//
// Editor keys:
//   Cam  camera reference, default none: the hiding place's camera to switch off (set in code)
//
// Looks up nothing by name.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene_io/Registry.h"

class ShowMe : public engine::Component {
 public:
  engine::CompRef<engine::Camera> Cam;

  void ShowMePls();

  static void Describe(engine::ClassBuilder<ShowMe>& c) {
    c.Field("Cam", &ShowMe::Cam).Method("ShowMePls", &ShowMe::ShowMePls);
  }
};
