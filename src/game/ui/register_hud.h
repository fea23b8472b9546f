#pragma once
// The game scene's HUD icons, registered from RegisterUi.
namespace engine {
class Registry;
}

namespace game {
void RegisterHud(engine::Registry& registry);
}
