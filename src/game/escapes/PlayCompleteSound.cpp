/*
 * Creates the chime, or silently does nothing when Instantiate returns null.
 */
#include "game/escapes/PlayCompleteSound.h"

#include "engine/core/Engine.h"

void PlayCompleteSound() {
  if (engine::GameObject* sound = engine::Instantiate("Sound/SoundComplete")) engine::Engine::Get().DontDestroyOnLoad(sound);
}
