#include "game/escapes/PlayCompleteSound.h"

#include "engine/core/Engine.h"

void PlayCompleteSound() { engine::Instantiate("Sound/SoundComplete"); }
