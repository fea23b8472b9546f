/*
 * Scripts the old man's ending as numbered steps, with the timing in the table and the actions in
 * Act. Act can run many times within a step: target moves are scaled by dt, while sounds, pushes
 * and signals sit behind flags so they happen once. It drives the other actors through two shared
 * values, the old man's Action and BadEndDog1.
 */
#include "game/story/chapter1grandpa1.h"

#include "game/state/VariblesGlobal.h"
#include "game/story/chapter1grandpa1grandpa.h"

namespace {
// The first six durations add up to 12 s, when step 6 shoves; steps 6 and 7 add 3 s, so the
// whistle of step 8 comes at 15 s.
const BadEndTimelineKind kGrandpaTimeline{
    "chapter1grandpa1", "LookCamera2", 1, {1, 1, 1, 3, 2, 4, 1, 2, 2, 1, 1, 1.2f, 1}, {0.0f, 0.0f, -0.8f}, 5, false};
}

chapter1grandpa1::chapter1grandpa1() : BadEndTimeline(kGrandpaTimeline) {}

void chapter1grandpa1::BeforeVariantTest() {
  chapter1grandpa1grandpa::Action = 0;
  VariblesGlobal::BadEndDog1 = 0;
}

void chapter1grandpa1::Act(int step, float dt) {
  switch (step) {
    case 0: MoveTarget({0.0f, 0.0f, -0.6f}, dt); break;
    case 1: MoveTarget({0.0f, 0.0f, -0.2f}, dt); break;
    case 2: MoveTarget({-0.2f, 0.0f, -0.4f}, dt); break;
    case 3: MoveTarget({0.5f, 0.0f, -1.0f}, dt); break;
    case 4: MoveTarget({-0.2f, 0.0f, -1.0f}, dt); break;
    case 6:
      Silence();
      if (!pushed_) {
        pushed_ = true;
        Sound("soundHuman/SoundGrannyLaught1");
        Sound("sound/SoundDropMe");
        // The value 1 is kWalk, which sets the old man walking.
        chapter1grandpa1grandpa::Action = 1;
        Push(transform().forward() * -kShove);
      }
      break;
    case 7:
      if (!bodyRemoved_) {
        bodyRemoved_ = true;
        Unpush();
      }
      break;
    case 8:
      if (!whistled_) {
        whistled_ = true;
        Sound("soundHuman/SoundSvist");
        Sound("soundHuman/SoundDogs");
        VariblesGlobal::BadEndDog1 = 1;
      }
      // Outside the flag, so the target keeps moving for the whole step.
      MoveTarget({0.0f, -1.0f, -22.0f}, dt);
      break;
    case 12:
      if (!deathSound_) {
        deathSound_ = true;
        Sound("sound/deadman");
      }
      break;
    default: break;
  }
}
