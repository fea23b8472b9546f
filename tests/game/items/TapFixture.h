#pragma once
// A player at the origin, a canvas for message boxes, and taps delivered the way the engine does:
// the press and the release to every component of the tapped object.
#include <string>

#include "TestEngine.h"
#include "engine/core/Engine.h"

class TapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    t_.Build(R"({"objects": [
      {"name": "FPSController"},
      {"name": "Canvas", "components": [{"type": "Canvas"}]}
    ]})");
    player_ = t_.Find("FPSController");
  }

  // An object carrying one component of the class, at x metres from the player along +X.
  engine::GameObject* Place(const std::string& type, float x, const std::string& name = "Item") {
    return t_.Build(R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
                    R"(, 0, 0], "components": [{"type": ")" + type + R"("}]})");
  }

  // Runs the first frame (the Starts) as one 0.5 s step, so the clock then reads exactly 0.5.
  void Begin() { t_.Frames(1, 0.5f); }

  void Press(engine::GameObject* o) {
    t_.engine().SendToComponents(*o, [](engine::Component& c) { c.OnPointerDown(); });
  }
  void Release(engine::GameObject* o) {
    t_.engine().SendToComponents(*o, [](engine::Component& c) { c.OnPointerUp(); });
  }
  void Tap(engine::GameObject* o, float hold = 0.1f) {
    Press(o);
    t_.Frames(1, hold);
    Release(o);
  }
  void CloseMessage() {
    if (engine::GameObject* box = t_.Find("infobox")) t_.engine().DestroyImmediate(box);
  }
  bool MessageShown() { return t_.Find("infobox") != nullptr; }

  testing_support::TestEngine t_;
  engine::GameObject* player_ = nullptr;
};
