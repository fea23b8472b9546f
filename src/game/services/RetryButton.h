#pragma once
// The "no internet" panel's button: probe again at once.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"
#include "game/services/CheckNet.h"

class RetryButton : public engine::Component {
 public:
  engine::CompRef<CheckNet> checkNetScript;

  void OnClick();

  static void Describe(engine::ClassBuilder<RetryButton>& c) {
    c.Field("checkNetScript", &RetryButton::checkNetScript).Method("OnClick", &RetryButton::OnClick);
  }
};
