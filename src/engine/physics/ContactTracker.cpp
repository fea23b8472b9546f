#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

// Manifolds keep points up to ~2 cm apart; closer than this counts as touching. Characters rest half of it away.
constexpr float kTouchDistance = 0.01f;  // metres

bool Touching(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i)
    if (manifold.getContactPoint(i).getDistance() < kTouchDistance) return true;
  return false;
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher, std::vector<ContactEvent>& events) {
  // Which pairs exist at all is settled by the broadphase filter groups; here only touching is decided.
  scratch_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const PhysicsBody* x = BodyOf(manifold.getBody0());
    const PhysicsBody* y = BodyOf(manifold.getBody1());
    if (!x || !y || (x->trigger && y->trigger) || !Touching(manifold)) continue;
    if (x->trigger || y->trigger) {
      const PhysicsBody* trigger = x->trigger ? x : y;
      scratch_.push_back({trigger->id, trigger == x ? y->id : x->id, true});
    } else {
      scratch_.push_back({std::min(x->id, y->id), std::max(x->id, y->id), false});
    }
  }
  std::sort(scratch_.begin(), scratch_.end());
  scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());

  // Both lists are sorted: one merge walk gives the changes already in (a, b) order.
  auto now = scratch_.begin();
  auto before = touching_.begin();
  while (now != scratch_.end() || before != touching_.end()) {
    if (before == touching_.end() || (now != scratch_.end() && *now < *before)) {
      events.push_back({now->trigger ? ContactEvent::TriggerEnter : ContactEvent::CollisionEnter, now->a, now->b});
      ++now;
    } else if (now == scratch_.end() || *before < *now) {
      if (before->trigger) events.push_back({ContactEvent::TriggerExit, before->a, before->b});
      ++before;
    } else {
      ++now;
      ++before;
    }
  }
  touching_.swap(scratch_);
}

}  // namespace engine
