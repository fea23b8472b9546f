#pragma once
// The runner's view of the game's global records: dumped as they are, set by name as a test aid.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace headless {

double ShortFloat(float f);  // the float's shortest decimal, so 0.4f prints as 0.4
void DumpGlobals(nlohmann::ordered_json& out);
void DumpTexts(nlohmann::ordered_json& out);
bool SetGlobal(const std::string& name, const std::string& value, std::string* error);
// A hunter's working state (class, state, pose, target, sight): false when the object has no hunter.
bool DumpHunter(const engine::GameObject& object, nlohmann::ordered_json& out);
std::string MessageText();
float LookSensitivity();  // degrees a pixel of look drag turns  // the sentence a message box being created shows

}  // namespace headless
