/*
 * Returns true only after the text has been written; the lookup runs afresh on every call, and a
 * missing object and a missing Text end in the same log line.
 */
#include "game/ui/SetUiText.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

bool SetUiText(std::string_view caller, std::string_view objectName, const std::string& text) {
  engine::GameObject* o = engine::Find(objectName);
  engine::Text* label = o ? o->GetComponent<engine::Text>() : nullptr;
  if (!label) {
    engine::log::Line(std::string(caller) + ": no object named \"" + std::string(objectName) + "\" with a Text");
    return false;
  }
  label->text = text;
  return true;
}
