/*
 * Teleports the player and leaves the capsule, if there is one, enabled whatever its earlier
 * state.
 */
#include "game/player/PlacePlayer.h"

#include "engine/physics/CharacterController.h"

void PlacePlayer(engine::GameObject& player, engine::Vec3 position) {
  auto* cc = player.GetComponent<engine::CharacterController>();
  if (cc) cc->SetEnabled(false);
  player.transform().SetPosition(position);
  if (cc) cc->SetEnabled(true);
}
