#pragma once
// Internal to src/engine/physics: Bullet keeps contact manifolds but raises no events, so the touching pairs of
// each step are compared with those of the step before.
#include <vector>

#include "engine/physics/PhysicsTypes.h"

class btDispatcher;

namespace engine {

class ContactTracker {
 public:
  // Appends the enters and exits since the last call, sorted by (a, b).
  void Update(btDispatcher& dispatcher, std::vector<ContactEvent>& events);

 private:
  struct Pair {
    BodyId a, b;  // trigger first for trigger pairs, else the lower id first
    bool trigger;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
  };

  std::vector<Pair> touching_;  // sorted, from the last step
  std::vector<Pair> scratch_;
};

}  // namespace engine
