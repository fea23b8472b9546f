/*
 * Hands BadEndDog the same values as dog 1.
 */
#include "game/story/chapter1dog3.h"

namespace {
const BadEndDogKind kDog3{1.0f, false};
}

chapter1dog3::chapter1dog3() : BadEndDog(kDog3) {}
