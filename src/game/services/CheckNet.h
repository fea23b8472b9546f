#pragma once
// Probes the internet every few seconds and shows the "no internet" panel while the probe fails.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"

class CheckNet : public engine::Component {
 public:
  engine::ObjRef noInternetPanel;
  float checkInterval = 5.0f;  // seconds between two probes, read anew before each wait

  void Start() override;
  // Starts one probe and returns at once; the panel follows when the probe completes.
  void CheckConnection();

  static void Describe(engine::ClassBuilder<CheckNet>& c) {
    c.Field("noInternetPanel", &CheckNet::noInternetPanel).Field("checkInterval", &CheckNet::checkInterval);
  }

 private:
  engine::Routine CheckLoop();
  engine::Routine Probe();
  void ShowPanel(bool offline);
};
