/*
 * Teleports the player and turns the capsule back on only if it was on before, so a disabled one
 * stays disabled.
 */
#include "game/player/MovePlayerTo.h"

#include "engine/physics/CharacterController.h"

void MovePlayerTo(engine::GameObject& player, engine::Vec3 position) {
  auto* capsule = player.GetComponent<engine::CharacterController>();
  const bool wasOn = capsule && capsule->enabled();
  if (wasOn) capsule->SetEnabled(false);
  player.transform().SetPosition(position);
  if (wasOn) capsule->SetEnabled(true);
}
