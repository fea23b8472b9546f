#pragma once
// Writes a count in decimal into the text element of that name. A counter that is hidden (or not
// in this scene) is simply skipped: whoever shows it later writes the count again.
#include <string_view>

void ShowCount(std::string_view textObject, int count);
