#pragma once
// TapFixture plus a record of every resource created (sounds among them), the sentences standing in for
// the current language's, and a few helpers to read poses.
#include <algorithm>
#include <string>
#include <vector>

#include "game/items/TapFixture.h"
#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

struct CreatedLog : engine::EngineListener {
  void OnInstantiated(std::string_view path, engine::GameObject&) override { paths.emplace_back(path); }
  // Only the sounds, in order: the message box is a resource too.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& p : paths)
      if (p.rfind("Sound/", 0) == 0 || p.rfind("sound/", 0) == 0) out.push_back(p);
    return out;
  }
  void Clear() { paths.clear(); }
  std::vector<std::string> paths;
};

class PuzzleFixture : public TapFixture {
 protected:
  void SetUp() override {
    TapFixture::SetUp();
    t_.engine().AddListener(&created_);
    VariblesGlobalText::Text11 = "two parts";
    VariblesGlobalText::Text12 = "break the safe";
    VariblesGlobalText::Text17 = "turnscrew";
    VariblesGlobalText::Text20 = "crowbar";
    VariblesGlobalText::Text50 = "follow the wires";
    Begin();  // the clock past the tap window, so a release with no press behind it counts for nothing
  }
  void TearDown() override { t_.engine().RemoveListener(&created_); }

  // The sentence on screen, or "" for none; closes the box so the next one can show.
  std::string TakeMessage() {
    if (!MessageShown()) return "";
    CloseMessage();
    return VariblesGlobal::infoboxText;
  }
  // Where the last sound of this resource stands now (its creator places it after creation).
  engine::Vec3 SoundPosition(const std::string& path) {
    engine::GameObject* o = t_.engine().activeScene().FindAny(path.substr(path.find('/') + 1));
    return o ? o->transform().position() : engine::Vec3(-999.0f);
  }

  CreatedLog created_;
};
