#pragma once
// Sounds of the doors and devices. Some play where the device stands, others where their resource
// puts them (a flat, unplaced sound heard the same everywhere).
#include <string_view>

#include "engine/core/Math.h"

void PlaySound(std::string_view resource);
void PlaySoundAt(std::string_view resource, engine::Vec3 position);
