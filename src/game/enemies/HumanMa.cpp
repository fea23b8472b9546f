#include "game/enemies/HumanMa.h"

engine::Vec3 HumanMa::PositionGo{0.0f};

void HumanMa::Reset() { PositionGo = engine::Vec3{0.0f}; }
