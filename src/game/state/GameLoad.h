#pragma once
// Start of a chapter scene: a fresh run on top of the global record (reset counters, items at random
// spawn points, a new lock code, the mode's icon and catch force), then the dog's barks in "game2".
#include <string>

#include "engine/core/Component.h"

class GameLoad : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // A whole number in [min, max) from a new generator seeded by the system clock.
  static int RandomNumber(int min, int max);

 private:
  void ResetRun();
  void PlaceItems();
  void ShowModeIcon();
  void Bark();

  std::string sceneName_;   // the scene this start-up ran in
  int barkStage_ = 0;       // 0 waiting, 1 first bark played, 2 second bark played
  float barkTimer_ = 0.0f;  // seconds since the cycle began
};
