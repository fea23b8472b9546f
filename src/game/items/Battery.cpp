#include "game/items/Battery.h"

#include "engine/core/Engine.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/ShowCount.h"
#include "game/ui/ShowMessage.h"

void Battery::Interact() {
  ++VariblesGlobal::Ammo;
  // The counter shows only while the gun is in the hand; otherwise the hand manager writes it then.
  ShowCount("IcoBulletText", VariblesGlobal::Ammo);
  ShowMessage(VariblesGlobalText::Text2);
  engine::Destroy(&gameObject());
}
