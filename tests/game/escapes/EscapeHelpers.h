#pragma once
// What the escapes' tests share: a finger lifted inside a frame, and the save file as written.
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/store/SaveStore.h"

// Lifts the finger from its object inside a frame's input step, as a player does: a scene load asked
// for then happens at the end of that same frame.
class ReleaseInFrame : public engine::Component {
 public:
  void Update() override {
    if (done_) return;
    done_ = true;
    engine::Engine::Get().SendToComponents(gameObject(), [](engine::Component& c) { c.OnPointerUp(); });
  }

 private:
  bool done_ = false;
};

// The save file's whole text, "" while there is none.
inline std::string SaveText(engine::Engine& e) {
  std::ifstream in(e.saves().Folder() / "save.txt.json", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
