#pragma once
// Hears what a behaviour makes in the world: the resources it creates (kept as handles, so their
// final placement can be read after the caller moved them) and the sounds that start playing.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class WorldRecorder : public engine::EngineListener {
 public:
  struct Made {
    std::string path;
    engine::ObjRef object;
  };
  struct Sound {
    std::string path;
    engine::Vec3 position;
  };

  explicit WorldRecorder(engine::Engine& e) : engine_(e) { e.AddListener(this); }
  ~WorldRecorder() override { engine_.RemoveListener(this); }

  void OnInstantiated(std::string_view path, engine::GameObject& o) override { made.push_back({std::string(path), &o}); }
  void OnSoundPlayed(std::string_view path, std::string_view, engine::Vec3 position) override {
    sounds.push_back({std::string(path), position});
  }

  int Count(const std::string& path) const {
    int n = 0;
    for (const Made& m : made) n += m.path == path;
    return n;
  }
  engine::GameObject* Last(const std::string& path) const {
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
      if (it->path == path) return it->object.get();
    }
    return nullptr;
  }
  void Clear() {
    made.clear();
    sounds.clear();
  }

  std::vector<Made> made;
  std::vector<Sound> sounds;

 private:
  engine::Engine& engine_;
};
