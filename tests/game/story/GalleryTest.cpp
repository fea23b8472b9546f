// The character gallery as shipped: the old woman first, one model a button, the turn kept while a
// model is hidden, the models' own cameras and sounds dealt with on their first showing, and back.
#include <algorithm>
#include <string>

#include "game/ui/MenuFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/story/ChInfoMa.h"
#include "game/story/ChInfoPa.h"

namespace {

using GalleryTest = MenuFixture;

float Volume(engine::GameObject* o) { return o->GetComponent<engine::AudioSource>()->volume; }

TEST_F(GalleryTest, EachButtonShowsItsModelTurningAndBackLeavesForTheMenu) {
  engine::log::ClearKept();
  Open("infocharacter");
  EXPECT_TRUE(Shown("GrandMA"));
  EXPECT_FALSE(Shown("GrandPA"));
  EXPECT_FALSE(Shown("DogGrandPa"));
  EXPECT_FALSE(Any("CameraGrandMA")->activeSelf());
  EXPECT_TRUE(Any("CameraGrandPA")->activeSelf());  // a model never shown has not started
  EXPECT_EQ(Volume(Any("GrandMA")), 0.0f);
  EXPECT_EQ(Volume(Any("GrandPA")), 1.0f);

  T().Seconds(1.0f);
  auto* ma = Any("GrandMA")->GetComponent<ChInfoMa>();
  EXPECT_NEAR(ma->turnAngle(), 40.0f + 40.0f / 60.0f, 0.5f);
  EXPECT_EQ(ma->pose(), "walk");

  Click("SelectPa");
  T().Frames(1);
  EXPECT_FALSE(Shown("GrandMA"));
  EXPECT_TRUE(Shown("GrandPA"));
  EXPECT_FALSE(Any("CameraGrandPA")->activeSelf());
  EXPECT_EQ(Volume(Any("GrandPA")), 0.0f);
  const float maAngle = ma->turnAngle();
  T().Seconds(0.5f);
  EXPECT_EQ(ma->turnAngle(), maAngle);  // hidden: it does not turn

  Click("SelectMa");
  Click("SelectMa");  // the one already shown: hidden and shown again in the same call
  T().Frames(1);
  EXPECT_TRUE(Shown("GrandMA"));
  EXPECT_NEAR(ma->turnAngle(), maAngle + 40.0f / 60.0f, 0.01f);

  Click("SelectSon");
  T().Frames(1);
  for (const char* m : {"GrandMA", "GrandPA", "DogGrandPa"}) EXPECT_FALSE(Shown(m)) << m;

  Click("SelectDog");
  T().Frames(1);
  EXPECT_TRUE(Shown("DogGrandPa"));
  EXPECT_FALSE(Any("CameraDogPA")->activeSelf());
  EXPECT_GT(Volume(Any("DogGrandPa")), 0.0f);
  const auto& kept = engine::log::Kept();
  EXPECT_EQ(std::count(kept.begin(), kept.end(), "111"), 1);

  Click("BackMenu");
  T().Frames(1);
  EXPECT_EQ(SceneName(), "main");
}

}  // namespace
