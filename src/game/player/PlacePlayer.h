#pragma once
// Puts the player somewhere else at once (a ladder's top, the spawn point). The capsule is switched off
// for the move, so it neither sweeps through the walls on the way nor keeps the old spot.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

void PlacePlayer(engine::GameObject& player, engine::Vec3 position);
