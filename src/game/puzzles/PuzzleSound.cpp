#include "game/puzzles/PuzzleSound.h"

#include "engine/core/Engine.h"

void PlaySound(std::string_view resource) { engine::Instantiate(resource); }

void PlaySoundAt(std::string_view resource, engine::Vec3 position) {
  // Placed before its first frame, so the clip starts where the device is.
  if (engine::GameObject* sound = engine::Instantiate(resource)) sound->transform().SetPosition(position);
}
