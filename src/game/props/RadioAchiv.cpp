#include "game/props/RadioAchiv.h"

#include "engine/core/Log.h"
#include "game/persistence/SaveLoadG.h"
#include "game/state/VariblesGlobal.h"

void RadioAchiv::Start() {
  TapComponent::Start();
  music_ = gameObject().GetComponent<engine::AudioSource>();
  if (!music_) {
    engine::log::Line(gameObject().name + ": RadioAchiv has no AudioSource to play");
    return;
  }
  // Only the level drops: the music keeps running, so turning it on finds it mid-song.
  music_->volume = 0.0f;
}

void RadioAchiv::Interact() {
  engine::AudioSource* music = music_.get();
  if (!music) return;
  if (VariblesGlobal::Achievement4 == 0) {
    VariblesGlobal::Achievement4 = 1;
    SaveLoadG::SaveData();
  }
  music->volume = music->volume == 0.0f ? kOnVolume : 0.0f;
}
