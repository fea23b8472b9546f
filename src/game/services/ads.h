#pragma once
// An ad button that sets the ads layer up as soon as its object starts.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class ads : public engine::Component {
 public:
  void Start() override;
  void click();
  void click5();

  // What every ad button does: set the ads layer up (first call only), then ask for an interstitial.
  static void InitialiseAndShowInterstitial();

  static void Describe(engine::ClassBuilder<ads>& c) { c.Method("click", &ads::click).Method("click5", &ads::click5); }
};
