/*
 * Each accepted press sets the shared drink timer, takes one can off the shared count and
 * refreshes the counter found in Start.
 */
#include "game/ui/IcoBankaEnergy.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/state/VariblesGlobal.h"

void IcoBankaEnergy::Start() {
  counter_ = engine::Find("TextBankaEnergy");
  if (!counter_) engine::log::Line(gameObject().name + ": no \"TextBankaEnergy\" to show the cans on");
  ShowCans();
}

void IcoBankaEnergy::ShowCans() {
  engine::GameObject* o = counter_.get();
  if (!o) return;
  if (auto* text = o->GetComponent<engine::Text>()) text->text = std::to_string(VariblesGlobal::BankaEnergy);
}

void IcoBankaEnergy::StartEnergy() {
  // Returns before the count is touched, so a press during a drink costs no can.
  if (VariblesGlobal::BankaEnergyTime > 0.0f) return;  // one drink at a time
  VariblesGlobal::BankaEnergyTime = kDrinkSeconds;
  --VariblesGlobal::BankaEnergy;
  ShowCans();
  engine::Instantiate("Sound/SoundDrink");
  // With one can left the count goes to 0, the counter shows 0, and the button is then removed.
  if (VariblesGlobal::BankaEnergy <= 0) engine::Destroy(&gameObject());
}
