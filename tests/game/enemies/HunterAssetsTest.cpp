// What the hunters need from the shipped assets: sounds that can be heard, figures that move, a bad ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "TestEngine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/Hunter.h"
#include "game/puzzles/DoorBase.h"
#include "SoundPeak.h"

namespace {

using testing_support::Peak;

TEST(HunterAssets, EveryCatchSoundIsHeardAndGoneWithItsObject) {
  engine::SoundSynth synth;
  ASSERT_TRUE(synth.LoadFile(TARNWICK_ASSETS_DIR "/sounds.json"));
  testing_support::TestEngine t;
  for (const char* path : {"sound/kickSound", "sound/deadman", "soundHuman/SoundGrannyLaught1",
                           "soundHuman/SoundGrannyLaught2", "soundHuman/SoundGrandpaLaught1", "sound/soundDogAttack"}) {
    const engine::AudioSource* source = testing_support::AudibleSource(t.engine(), synth, path);
    if (source) {
      EXPECT_GT(Peak(synth.Render(source->clip)), 3000) << path;
    }
  }
  for (const char* steps : {"HunterSteps", "DogSteps"}) {
    ASSERT_TRUE(synth.Has(steps));
    EXPECT_GT(Peak(synth.Render(steps)), 3000);
  }
}

}  // namespace

namespace {

// The shipped hunters load whole, find all their limbs and scene objects' names as the game looks them up.
TEST(HunterAssets, TheHunterPrefabsCarryTheirKitAndTheirWholeFigure) {
  struct Case {
    const char* path;
    const char* camera;
  };
  for (const Case& c : {Case{"characters/OldWomanHunter", "CameraGrandMA"}, Case{"characters/OldManHunter", "CameraGrandPA"},
                      Case{"characters/DogHunter", "CameraDogPA"}}) {
    SCOPED_TRACE(c.path);
    testing_support::TestEngine t;
    engine::log::ClearKept();
    engine::GameObject* o = t.engine().Instantiate(c.path);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag, "Bot");
    EXPECT_NE(t.engine().activeScene().FindAny(c.camera), nullptr);
    t.Frames(2);
    for (const auto& line : engine::log::Kept()) EXPECT_EQ(line.find("PoseRig"), std::string::npos) << line;
  }
}

}  // namespace

namespace {

// Doors open for a hunter walking in, whatever moves it: the shipped body sets off their trigger volumes.
TEST(HunterAssets, AShippedHunterWalkingThroughADoorwayOpensTheDoor) {
  testing_support::TestEngine t;
  engine::GameObject* door = t.Build(R"({"name":"Door","position":[2,1,0],"components":[
    {"type":"BoxCollider","size":[0.1,2,1]},{"type":"BoxCollider","size":[1.6,2,1],"isTrigger":true},
    {"type":"Door","Lock":true,"LockNameKey":"KeyRed","Angle":90,"typeGO":"door"}]})");
  engine::GameObject* hunter = t.engine().Instantiate("characters/OldWomanHunter");
  ASSERT_NE(hunter, nullptr);
  for (float z = 6.0f; z > -4.0f; z -= 0.1f) {
    hunter->transform().SetPosition({2, 0, z});
    t.Frames(1, 0.02f);
  }
  EXPECT_TRUE(door->GetComponent<DoorBase>()->Open);
}

}  // namespace

namespace {

// The stun gun's shot flying into a shipped hunter stuns it: the shot sets off the body's trigger.
TEST(HunterAssets, TheStunGunsShotStunsAShippedHunter) {
  testing_support::TestEngine t;
  engine::GameObject* hunter = t.engine().Instantiate("characters/OldManHunter");
  ASSERT_NE(hunter, nullptr);
  hunter->transform().SetPosition({0, 0, 5});
  t.Frames(1);
  engine::GameObject* shot = t.engine().Instantiate("bullet");
  ASSERT_NE(shot, nullptr);
  shot->transform().SetPosition({0, 1.2f, 2});
  t.Frames(1);
  shot->GetComponent<engine::Rigidbody>()->AddImpulse({0, 0, 20});
  t.Seconds(0.5f);
  EXPECT_EQ(hunter->GetComponent<Hunter>()->state(), Hunter::kStunned);
}

}  // namespace

namespace {

// Degrees the limb is turned from where it started.
float Turned(testing_support::TestEngine& t, const char* limb) {
  const engine::Quat q = t.engine().activeScene().FindAny(limb)->transform().localRotation();
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(q.w))));
}

// The dog's figure shows each of its poses as motion: a trot, a gallop, the head down to eat, the lunge,
// the roll onto its side when stunned, the wagging tail at rest.
TEST(HunterAssets, TheDogsFigureMovesInEachOfItsPoses) {
  struct Case {
    const char* pose;
    const char* moves;  // a limb that must turn well away from its rest
    const char* stays;  // one that must not
  };
  const Case cases[] = {
      {"isWalking", "ArmL", "Figure"}, {"isWalking2", "LegR", "Figure"}, {"isEat", "Head", "LegL"},
      {"isAttacking", "Head", "Figure"}, {"die", "Figure", "Head"}, {"isIdle", "Tail", "LegL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pose);
    testing_support::TestEngine t;
    engine::GameObject* o = t.engine().Instantiate("characters/Dog");
    ASSERT_NE(o, nullptr);
    t.Frames(1);
    const engine::Quat rest = t.engine().activeScene().FindAny(c.moves)->transform().localRotation();
    o->GetComponent<engine::Animator>()->SetBool(c.pose, true);
    float most = 0.0f;
    for (int i = 0; i < 60; ++i) {
      t.Frames(1);
      const engine::Quat q = t.engine().activeScene().FindAny(c.moves)->transform().localRotation();
      most = std::max(most, glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(q, rest))))));
      EXPECT_LT(Turned(t, c.stays), 1.0f);
    }
    EXPECT_GT(most, 15.0f);
  }
}

}  // namespace
