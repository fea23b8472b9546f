/*
 * Drains the queued pointer events in arrival order, replaying them onto the touch list and
 * pointer position, then returns them to the caller.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

std::vector<PointerEvent> Input::TakeEvents() {
  std::vector<PointerEvent> events;
  // The swap empties the queue, so events pushed later wait for the next call.
  events.swap(queue_);
  for (const PointerEvent& e : events) {
    mouse_ = e.position;
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
    switch (e.phase) {
      case PointerPhase::Down:
        // A repeated Down for a held id moves that touch instead of adding a second.
        if (it == touches_.end()) touches_.push_back({e.id, e.position});
        else it->position = e.position;
        break;
      case PointerPhase::Move:
        if (it != touches_.end()) it->position = e.position;
        break;
      case PointerPhase::Up:
        if (it != touches_.end()) touches_.erase(it);
        break;
    }
  }
  return events;
}

}  // namespace engine
