#pragma once
// Items the player takes into the hand. One behaviour, many items: each row of the table is a class
// of its own name in the scene files (Crowbar, jerrycan, ... canoePaddle), sitting on the item's
// world copy. A valid tap names the item in VariblesGlobal::SelectObject; the hand manager does the rest.
#include <span>
#include <string>

#include "game/items/TapComponent.h"

namespace engine {
class Registry;
}

struct PickUpKind {
  const char* className;     // the class name in scene files
  const char* selected;      // written into VariblesGlobal::SelectObject
  float reach;               // metres
  TapRelease release;
  bool hides;                // false: left shown, the hand manager hides it on its next frame
  std::string* sentence;     // a VariblesGlobalText key shown at a valid tap; null for none
  bool sentenceOnce;         // the sentence only at this object's first valid tap
};

// Every pick-up, in a fixed order.
std::span<const PickUpKind> PickUpTable();

class PickUp : public TapComponent {
 public:
  const PickUpKind& kind() const { return kind_; }

 protected:
  explicit PickUp(const PickUpKind& kind) : TapComponent(kind.reach, kind.release), kind_(kind) {}
  void Interact() override;

 private:
  const PickUpKind& kind_;
  bool hintShown_ = false;  // the once-only sentence has had its chance
};

// A distinct type per row, so each registers under its own name.
template <int Row>
class PickUpRow final : public PickUp {
 public:
  PickUpRow() : PickUp(PickUpTable()[Row]) {}
};

void RegisterPickUps(engine::Registry& registry);
