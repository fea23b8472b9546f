/*
 * Finds the player object once at start, then moves it to the spawn point whenever a "Player"
 * collider enters.
 */
#include "game/escapes/game2MostDeathTtrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/player/MovePlayerTo.h"

void game2MostDeathTtrigger::Start() {
  NoRender::Start();
  player_ = engine::Find("FPSController");
  if (!player_) engine::log::Line(gameObject().name + ": no \"FPSController\" to put back at the spawn point");
}

void game2MostDeathTtrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag != "Player") return;
  if (!player_) return;  // said at start
  // Looked up on each entry, so the spawn point may move or be replaced between falls.
  const engine::GameObject* spawn = engine::Find("SpawnPoint");
  if (!spawn) {
    engine::log::Line(gameObject().name + ": no active \"SpawnPoint\" to put the player back at");
    return;
  }
  MovePlayerTo(*player_, spawn->transform().position());
}
