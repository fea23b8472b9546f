#pragma once
// Loads the first chapter behind a progress bar that rises at most one full width per second.
// A button binds it with its argument: "onClick": "SceneLoader.LoadScene(1)".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene_io/Registry.h"
#include "engine/ui/Slider.h"

class SceneLoader : public engine::Component {
 public:
  engine::ObjRef LoaderUI;                        // panel shown while loading
  engine::CompRef<engine::Slider> progressSlider;  // progress, 0..1

  // The argument is ignored: the loader always brings in build index 1.
  void LoadScene(int sceneIndex);

  static void Describe(engine::ClassBuilder<SceneLoader>& c) {
    c.Field("LoaderUI", &SceneLoader::LoaderUI)
        .Field("progressSlider", &SceneLoader::progressSlider)
        .Method("LoadScene", &SceneLoader::LoadScene);
  }

 private:
  engine::Routine LoadAsynchronously();
  void ShowProgress(float value);
};
