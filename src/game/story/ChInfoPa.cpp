/*
 * Runs the shared turntable code on a muted, walking row.
 */
#include "game/story/ChInfoPa.h"

namespace {
const ChInfoModelKind kChInfoPa{"CameraGrandPA", kPeoplePoses, "walk", true, nullptr};
}

ChInfoPa::ChInfoPa() : ChInfoModel(kChInfoPa) {}
