#pragma once
// A marker component of the chapter-two scenery; it does nothing. Editor fields: none.
#include "engine/core/Component.h"

class DogMost : public engine::Component {};
