/*
 * Looks the label up by name on each call and passes over a missing object or Text without
 * logging.
 */
#include "game/ui/ShowCount.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

void ShowCount(std::string_view textObject, int count) {
  engine::GameObject* o = engine::Find(textObject);
  if (!o) return;
  if (auto* text = o->GetComponent<engine::Text>()) text->text = std::to_string(count);
}
