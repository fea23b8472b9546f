#pragma once
// The chapter screen: a chapter button shows the loading panel and names the target; the load is
// asked for once a second has passed since the first press, every frame until the scene switches.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class selectchapter : public engine::Component {
 public:
  void Update() override;

  void Chapter1();
  void Chapter2();
  void Chapter3();
  void ShowLoadingOverlay();

  static void Describe(engine::ClassBuilder<selectchapter>& c) {
    c.Method("Chapter1", &selectchapter::Chapter1)
        .Method("Chapter2", &selectchapter::Chapter2)
        .Method("Chapter3", &selectchapter::Chapter3)
        .Method("ShowLoadingOverlay", &selectchapter::ShowLoadingOverlay);
  }

 private:
  void Choose(const char* scene);

  std::string target_;  // scene to load; "" until a chapter is pressed
  int stage_ = 0;       // 1 while a target is set, 2 in a frame that asked for the load
  float timer_ = 0.0f;  // seconds since the first press; never reset
};
