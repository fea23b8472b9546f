#pragma once
// Pointer and key state fed by a frontend. Screen positions are pixels, origin top-left, y down.
// Events queue up and are delivered at the start of the next frame, in the order they came.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase;
  int id;        // 0 for the mouse; touch ids from the device otherwise
  Vec2 position; // pixels
};

struct Touch {
  int id;
  Vec2 position;
};

class Input {
 public:
  void PointerDown(int id, Vec2 position) { queue_.push_back({PointerPhase::Down, id, position}); }
  void PointerMove(int id, Vec2 position) { queue_.push_back({PointerPhase::Move, id, position}); }
  void PointerUp(int id, Vec2 position) { queue_.push_back({PointerPhase::Up, id, position}); }

  // Keyboard (arrows/WASD) feeding the same joystick as the on-screen one; each axis -1..1.
  void SetKeyAxis(Vec2 axis) { keyAxis_ = axis; }
  Vec2 KeyAxis() const { return keyAxis_; }

  // Current touches, in the order they went down (the mouse while held counts as touch 0).
  const std::vector<Touch>& Touches() const { return touches_; }
  Vec2 MousePosition() const { return mouse_; }

  // Engine side: takes this frame's events and updates the touch list.
  std::vector<PointerEvent> TakeEvents();

 private:
  std::vector<PointerEvent> queue_;
  std::vector<Touch> touches_;
  Vec2 keyAxis_{0.0f};
  Vec2 mouse_{0.0f};
};

}  // namespace engine
