/*
 * Differs from dogs 1 and 3 in both settings.
 */
#include "game/story/chapter1dog2.h"

namespace {
const BadEndDogKind kDog2{1.5f, true};
}

chapter1dog2::chapter1dog2() : BadEndDog(kDog2) {}
