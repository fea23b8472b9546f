#pragma once
// Where an item the player puts down comes to rest. The place asked for (the drop point plus the item's
// offset) may lie inside or beyond a wall or a table when the player stands against one; such an item could
// never be taken again. So the line from the player's capsule centre to that place stops just in front of
// the first solid it meets, and the item then settles on the surface below, its lowest drawn point on it.
// Things lying on the floor (walk-through colliders) neither stop the line nor carry the item.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// `item` is the world copy about to be shown (still hidden, so its own collider is not in the way).
engine::Vec3 SafeDropPlace(const engine::GameObject& player, engine::Vec3 wanted, const engine::GameObject& item);
