#pragma once
// Creates a UI element from a resource, names it and puts it under "Canvas" keeping the resource's
// own layout (its local placement), which is how every panel, box and icon of the game appears.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// Null when the resource is missing (the engine logs it). Without a "Canvas" the element stays
// at the root and one line names the missing canvas.
engine::GameObject* InstantiateOnCanvas(std::string_view resourcePath, const std::string& name);
