#pragma once
// Where a finger goes to press a world object, and turning the player's view, for the runner's commands.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace headless {

// The point a person aims at: the middle of the object's collider (or of its first child's), else its origin.
engine::Vec3 PressPoint(engine::GameObject& object);

// The screen point (pixels, y down) where a press through the drawn camera lands on the object or one of its
// children. False, with `why` saying what a person would see, when it is behind the camera, off screen,
// covered by another collider or has nothing to press there.
bool ScreenPointOf(engine::GameObject& object, engine::Vec2& at, std::string& why);

// Turns the player (the object tagged "Player") about Y so the drawn camera faces `point`, and, with `pitch`,
// that camera about its X axis to look straight at it. False when there is no player or the drawn camera
// is not the player's.
bool FaceTowards(engine::Vec3 point, bool pitch, std::string& why);

}  // namespace headless
