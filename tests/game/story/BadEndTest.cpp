// The bad endings as the shipped scene plays them: the variant kept by BadEndNumber, the one death
// panel near its time and its way back to the menu, and the step clock's one-step-a-frame rule.
#include <string>
#include <vector>

#include "SoundPeak.h"
#include "game/ui/MenuFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Transform.h"
#include "game/state/VariblesGlobal.h"
#include "game/story/BadEndDog.h"
#include "game/story/chapter1granny1.h"
#include "game/story/chapter1granny1granny.h"

namespace {

using BadEndTest = MenuFixture;

TEST_F(BadEndTest, EverySoundOfTheEndingsHasARecipe) {
  engine::SoundSynth synth;
  ASSERT_TRUE(synth.LoadFile(TARNWICK_ASSETS_DIR "/sounds.json"));
  for (const char* path : {"soundHuman/SoundSvist", "soundHuman/SoundDogs", "soundHuman/SoundDeathMe",
                           "sound/SoundDropMe", "sound/soundDogAttack"}) {
    const engine::AudioSource* source = testing_support::AudibleSource(T().engine(), synth, path);
    if (source) {
      EXPECT_FALSE(synth.Render(source->clip).empty()) << path;
    }
  }
}

TEST_F(BadEndTest, TheNumberKeepsOneVariantAndTheOldMansStartClearsTheDogs) {
  struct Case {
    int number;
    std::vector<std::string> kept, removed;
  };
  for (const Case& c : {Case{0, {"chapter1granny1", "chapter1granny1granny"}, {"chapter1grandpa1", "GrandPa1"}},
                        Case{1, {"chapter1grandpa1", "GrandPa1"}, {"chapter1granny1", "chapter1granny1granny"}}}) {
    SCOPED_TRACE(c.number);
    Begin({});
    VariblesGlobal::BadEndNumber = c.number;
    VariblesGlobal::BadEndDog1 = 1;  // left over from an earlier old-man ending
    Open("badend");
    T().Frames(1);
    for (const std::string& n : c.kept) EXPECT_TRUE(Shown(n)) << n;
    for (const std::string& n : c.removed) EXPECT_EQ(Any(n), nullptr) << n;
    EXPECT_EQ(VariblesGlobal::BadEndDog1, 0);
    for (const char* dog : {"chapter1dog1", "chapter1dog2", "chapter1dog3"}) {
      ASSERT_NE(Any(dog), nullptr) << dog;
      EXPECT_EQ(Any(dog)->GetComponent<BadEndDog>()->pose(), "isWalking2");
    }
  }
}

TEST_F(BadEndTest, OneDeathPanelAtItsTimeWhoseButtonLeadsToTheMenu) {
  struct Case {
    int number;
    float before, after;  // s of scene time: no panel yet / the panel is there
  };
  for (const Case& c : {Case{0, 22.2f, 22.8f}, Case{1, 20.5f, 21.1f}}) {
    SCOPED_TRACE(c.number);
    Begin({});
    VariblesGlobal::BadEndNumber = c.number;
    Open("badend");
    const engine::Vec3 dogAtStart = Any("chapter1dog1")->transform().position();
    T().Seconds(c.before);
    EXPECT_EQ(Any("mPanelDead"), nullptr);
    T().Seconds(c.after - c.before);
    EXPECT_EQ(CountNamed("mPanelDead"), 1);
    ASSERT_TRUE(Shown("mPanelDead"));
    EXPECT_EQ(Any("mPanelDead")->transform().parent(), &Any("Canvas")->transform());
    const engine::Vec3 dogNow = Any("chapter1dog1")->transform().position();
    if (c.number == 0) {
      EXPECT_EQ(VariblesGlobal::BadEndDog1, 0);
      EXPECT_LT(glm::distance(dogNow, dogAtStart), 0.01f);
      EXPECT_EQ(chapter1granny1granny::Action, chapter1granny1granny::kAttack);
    } else {
      EXPECT_EQ(VariblesGlobal::BadEndDog1, 1);
      EXPECT_GT(glm::distance(dogNow, dogAtStart), 3.0f);  // the dogs ran in
      EXPECT_EQ(Any("chapter1dog2")->GetComponent<BadEndDog>()->state(), BadEndDog::kDone);
    }
    T().Seconds(3.0f);
    EXPECT_EQ(CountNamed("mPanelDead"), 1);
    EXPECT_FALSE(Shown("MainMenu"));
    T().Seconds(2.2f);
    EXPECT_NE(TextOf("TextMainMenu"), "");  // the scene fills the texts itself when opened directly
    Click("MainMenu");
    T().Frames(1);
    EXPECT_EQ(SceneName(), "main");
  }
}

TEST_F(BadEndTest, ALongFramePassesOneStepOnly) {
  T().Build(R"({"objects":[
    {"name":"LookCamera1","position":[4,1.6,0]},
    {"name":"cam","position":[0,1.6,0],"components":[{"type":"chapter1granny1"}]}]})");
  T().Frames(1);
  auto* timeline = T().Find("cam")->GetComponent<chapter1granny1>();
  EXPECT_EQ(timeline->step(), 0);
  T().Frames(1, 5.0f);
  EXPECT_EQ(timeline->step(), 1);
  for (int i = 2; i <= 9; ++i) {  // the 0.04-s step 8 too lasts a whole frame
    T().Frames(1, 5.0f);
    EXPECT_EQ(timeline->step(), i);
  }
  T().Frames(3, 1.0f / 60.0f);
  EXPECT_EQ(timeline->step(), 9);  // the excess of a long frame is not carried over
}

}  // namespace
