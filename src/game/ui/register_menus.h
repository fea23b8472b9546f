#pragma once
// The menus, screens and panels, registered from RegisterUi.
namespace engine {
class Registry;
}

namespace game {

void RegisterMenus(engine::Registry& registry);

}  // namespace game
