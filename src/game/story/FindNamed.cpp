/*
 * Wraps the engine's lookup by name with a log line; callers must still test for null.
 */
#include "game/story/FindNamed.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

engine::GameObject* FindNamed(const char* caller, const char* name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log::Line(std::string(caller) + ": no active object named \"" + name + "\"");
  return o;
}
