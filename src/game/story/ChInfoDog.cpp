/*
 * Passes ChInfoModel its settings row, which the base keeps by reference.
 */
#include "game/story/ChInfoDog.h"

namespace {
const ChInfoModelKind kChInfoDog{"CameraDogPA", kDogPoses, "isWalking2", false, "111"};
}

ChInfoDog::ChInfoDog() : ChInfoModel(kChInfoDog) {}
