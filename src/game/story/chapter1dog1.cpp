/*
 * Hands BadEndDog its settings; dog 3 has equal values.
 */
#include "game/story/chapter1dog1.h"

namespace {
const BadEndDogKind kDog1{1.0f, false};
}

chapter1dog1::chapter1dog1() : BadEndDog(kDog1) {}
