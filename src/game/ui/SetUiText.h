#pragma once
// Sets the UI text of the object with that name (active ones only, as every lookup by name).
// A missing object or one without a Text gets one log line naming the caller and the object.
#include <string>
#include <string_view>

bool SetUiText(std::string_view caller, std::string_view objectName, const std::string& text);
