/*
 * Runs the shared turntable code on a muted, walking row.
 */
#include "game/story/ChInfoMa.h"

namespace {
const ChInfoModelKind kChInfoMa{"CameraGrandMA", kPeoplePoses, "walk", true, nullptr};
}

ChInfoMa::ChInfoMa() : ChInfoModel(kChInfoMa) {}
