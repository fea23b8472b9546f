/*
 * Scripts the granny's ending in the same way as the old man's: a table of durations and an Act
 * that carries out each step. Unlike his, this one shows the death panel itself, in its last step.
 */
#include "game/story/chapter1granny1.h"

#include "game/story/chapter1granny1granny.h"
#include "game/ui/InstantiateOnCanvas.h"

namespace {
// Adding up the durations, step 6 starts at 17 s, the kick of step 10 at 20.14 s and the panel of
// step 12 at 22.34 s.
const BadEndTimelineKind kGrannyTimeline{
    "chapter1granny1", "LookCamera1", 0, {3, 3, 3, 3, 4, 1, 1, 1.1f, 0.04f, 1, 1, 1.2f, 1}, {2.0f, 0.0f, 0.0f}, 9, true};
}

chapter1granny1::chapter1granny1() : BadEndTimeline(kGrannyTimeline) {}

void chapter1granny1::Act(int step, float dt) {
  switch (step) {
    case 0: MoveTarget({2.0f, 0.0f, 0.0f}, dt); break;
    case 1: MoveTarget({3.0f, 0.0f, 0.0f}, dt); break;
    case 2: MoveTarget({2.0f, 0.0f, -0.15f}, dt); break;
    case 3: MoveTarget({1.6f, 0.0f, 0.3f}, dt); break;
    case 4: MoveTarget({2.0f, 0.0f, -0.15f}, dt); break;
    case 6:
      Silence();
      MoveTarget({0.0f, -1.2f, -5.0f}, dt);
      break;
    case 7:
      MoveTarget({7.0f, 0.003f, 6.2f}, dt);
      // Adds about 0.88 in all over the step's 1.1 s.
      rig_.y += 0.8f * dt;
      break;
    case 9: chapter1granny1granny::Action = 1; break;
    case 10:
      if (!kicked_) {
        kicked_ = true;
        Sound("sound/kickSound");
        Sound("soundHuman/SoundGrannyLaught2");
        Push(transform().right() * kKick);
      }
      break;
    case 12:
      // The flag keeps repeated calls from stacking panels on the canvas.
      if (!panelShown_) {
        panelShown_ = true;
        Sound("sound/deadman");
        InstantiateOnCanvas("UI/PanelDeath", "mPanelDead");
      }
      break;
    default: break;
  }
}
