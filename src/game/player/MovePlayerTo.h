#pragma once
// Puts the player somewhere else at once (spawn point, ladder top, the bridge gap). The capsule is switched off
// for the move, or it would slide the player back from where it last stood.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

void MovePlayerTo(engine::GameObject& player, engine::Vec3 position);
