/*
 * Runs one key of a keypad whose typed digits live in a global string, so separate key objects
 * build up one code. A press sinks the key, and a completed tap goes through Interact to PressKey,
 * which adds the digit and compares at once. A match swaps the lamps and sets the global flag that
 * DoorCode reads before it toggles.
 */
#include "game/puzzles/CODE.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/puzzles/PuzzleSound.h"
#include "game/state/VariblesGlobal.h"

namespace {

engine::ObjRef FindLamp(const engine::GameObject& key, const char* name) {
  engine::GameObject* lamp = engine::Find(name);
  if (!lamp) engine::log::Line(key.name + ": no \"" + name + "\" lamp beside the keypad");
  return lamp;
}

void ShowMesh(const engine::ObjRef& lamp, bool shown) {
  if (!lamp) return;
  if (auto* mesh = lamp->GetComponentInChildren<engine::MeshRenderer>()) mesh->SetEnabled(shown);
}

}  // namespace

void CODE::Start() {
  TapComponent::Start();
  restX_ = transform().position().x;
  red_ = FindLamp(gameObject(), "CodeColorRed");
  green_ = FindLamp(gameObject(), "CodeColorGreen");
  ShowMesh(green_, false);
}

void CODE::MoveTo(float x) {
  engine::Vec3 p = transform().position();
  p.x = x;
  transform().SetPosition(p);
}

void CODE::OnPointerDown() {
  if (!WithinReach()) return;
  MoveTo(restX_ + kTravel);
  TapComponent::OnPointerDown();
}

// Reach is not asked here, so a key pressed and then released from farther off still comes back to
// its resting x.
void CODE::OnPointerUp() {
  MoveTo(restX_);
  TapComponent::OnPointerUp();
}

void CODE::PressKey() {
  if (!solved_) {
    std::string& typed = VariblesGlobal::CODEnumber;
    typed += NameB;
    // Drops characters from the front: "1234" followed by 5 is "12345", one too long, and becomes
    // "2345".
    if (typed.size() > kDigits) typed.erase(0, typed.size() - kDigits);
    if (typed == VariblesGlobal::CODEnumberGenerate) {
      solved_ = true;
      ShowMesh(red_, false);
      ShowMesh(green_, true);
      VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
      PlaySoundAt("Sound/openCode", transform().position());
    }
  }
  PlaySoundAt("Sound/soundBeep", transform().position());
}
