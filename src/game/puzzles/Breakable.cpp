#include "game/puzzles/Breakable.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/enemies/HumanMa.h"
#include "game/state/VariblesGlobalText.h"

using T = VariblesGlobalText;

//                                   class           tool       sentence    debris       offset (m)             sound               at object  always  sound first
const BreakableKind Breakable::kBochka{"ActionBochka", "Axe",     &T::Text18, "BochkaEmu", {1.5f, 0.6f, 1.5f},    "Sound/breakwood", true,      false,  false};
const BreakableKind Breakable::kBox{   "ActionBox",    "Axe",     &T::Text18, "BoxEmu",    {1.2f, 0.6f, 1.2f},    "Sound/breakwood", true,      false,  false};
const BreakableKind Breakable::kWall{  "WallBreak",    "Molotok", &T::Text15, "WallEmu",   {0.26f, 1.5f, 0.0f},   "Sound/wallBreak", false,     true,   true};

void Breakable::Interact() {
  // The tool stays in the hand: the next box can go at once.
  if (kind_.soundFirst) Crash();
  MakeNoise();
  LeaveDebris();
  if (!kind_.soundFirst) Crash();
  engine::Destroy(&gameObject());
}

void Breakable::MakeNoise() const {
  if (!kind_.alwaysNoise && !SoundKick) return;
  // She comes to where the player stands now, not to the thing that broke.
  if (const engine::GameObject* p = player()) HumanMa::PositionGo = p->transform().position();
}

void Breakable::LeaveDebris() const {
  engine::GameObject* debris = engine::Instantiate(kind_.debris);
  if (!debris) return;  // the engine has named the missing resource
  debris->transform().SetPosition(transform().position() + kind_.debrisOffset);
}

void Breakable::Crash() const {
  engine::GameObject* sound = engine::Instantiate(kind_.sound);
  if (sound && kind_.soundAtObject) sound->transform().SetPosition(transform().position());
}
