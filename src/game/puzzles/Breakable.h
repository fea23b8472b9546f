#pragma once
// Things the player smashes with a tool in the hand: barrels and boxes with the axe, the cracked
// wall with the hammer. One behaviour, told by a row of the table per kind; ActionBochka, ActionBox
// and WallBreak are its scene classes. Breaking leaves debris, a crash, and (usually) noise that
// sends the old woman to where the player stands.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"
#include "game/puzzles/ToolTap.h"

struct BreakableKind {
  const char* className;
  const char* tool;         // VariblesGlobal::SelectObject that breaks it
  std::string* sentence;    // VariblesGlobalText key shown on a press without the tool
  const char* debris;       // resource left behind
  engine::Vec3 debrisOffset;  // metres from the object's position, world axes
  const char* sound;        // crash resource
  bool soundAtObject;       // the crash is moved to the object; else it stays where the resource puts it
  bool alwaysNoise;         // noise whatever SoundKick says
  bool soundFirst;          // crash before noise and debris (the wall)
};

class Breakable : public ToolTap {
 public:
  static constexpr float kReach = 5.0f;  // metres, press and release

  bool SoundKick = true;  // breaking it draws the old woman (kinds without alwaysNoise)

  const BreakableKind& kind() const { return kind_; }

 protected:
  explicit Breakable(const BreakableKind& kind) : ToolTap(kReach, kind.tool, kind.sentence), kind_(kind) {}
  void Interact() override;

  // The SoundKick key, for the kinds whose placing decides it.
  template <class T>
  static void DescribeSoundKick(engine::ClassBuilder<T>& c) {
    c.Field("SoundKick", static_cast<bool T::*>(&Breakable::SoundKick));
  }

  static const BreakableKind kBochka;
  static const BreakableKind kBox;
  static const BreakableKind kWall;

 private:
  void MakeNoise() const;
  void LeaveDebris() const;
  void Crash() const;

  const BreakableKind& kind_;
};
