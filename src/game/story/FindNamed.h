#pragma once
// The active object of that name, or null with one log line naming the caller and the object:
// the endings look their set up by name when they start and carry on without what is missing.
namespace engine {
class GameObject;
}

engine::GameObject* FindNamed(const char* caller, const char* name);
