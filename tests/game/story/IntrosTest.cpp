// The chapter intros played in small fixtures: the walk to the bench under the blood overlay with the
// bars closing and the title, and the chapter-two fly-over with its 17-s ending.
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/ui/UiSystem.h"
#include "game/state/VariblesGlobal.h"
#include "game/story/CanvasBlack.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr const char* kCanvas = R"({"name":"Canvas","components":[{"type":"Canvas","referenceResolution":[1920,1080]}]})";

int LogLinesWith(const std::string& text) {
  int n = 0;
  for (const auto& l : engine::log::Kept()) n += l.find(text) != std::string::npos;
  return n;
}

int ChildrenNamed(GameObject* parent, const std::string& name) {
  int n = 0;
  if (!parent) return 0;
  for (engine::Transform* c : parent->transform().children()) n += c->gameObject().name == name && !c->gameObject().destroyed();
  return n;
}

// ---- chapter one -------------------------------------------------------------------------------

class WalkerIntro : public ::testing::Test {
 protected:
  // A 30 x 10 m floor, the bench at x = 8 and the walker on the floor at x = walkerX.
  GameObject* Level(float walkerX) {
    t.Build(kCanvas);
    t.Build(R"({"name":"floor","position":[0,-0.1,0],"components":[{"type":"BoxCollider","size":[30,0.2,10],"nav":"walkable"}]})");
    t.Build(R"({"name":"benchCushion782q1","position":[8,0,0]})");
    t.engine().nav()->OnSceneLoaded(t.engine().activeScene());
    GameObject* w = t.Build(R"({"name":"PromoWalker","components":[
        {"type":"NavMeshAgent","speed":1.0,"acceleration":8},{"type":"PromoStart"}],
      "children":[{"name":"WalkerEye","position":[0,1.6,0],"components":[{"type":"Camera","depth":1}]}]})");
    w->transform().SetPosition({walkerX, 0.0f, 0.0f});
    return w;
  }
  testing_support::TestEngine t;
};

TEST_F(WalkerIntro, WalksToTheBenchUnderTheBloodWhileTheBarsCloseThenHandsTheViewBack) {
  Level(-6.0f);  // 14 m to the bench: 12 s to come within 2 m at 1 m/s
  t.Frames(1);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
  GameObject* canvas = t.Find("CanvasBlack");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->transform().parent(), &t.Find("Canvas")->transform());
  ASSERT_NE(engine::MainCamera(), nullptr);
  EXPECT_EQ(engine::MainCamera()->depth, 1);  // the walker's eye is the view

  t.Seconds(9.5f);
  EXPECT_EQ(ChildrenNamed(canvas, "Chapter1"), 0);  // the bars are still closing
  EXPECT_GT(t.Find("PromoWalker")->transform().position().x, 2.0f);
  t.Seconds(0.6f);
  // Both bars have met in the middle by now; each shows the title once.
  EXPECT_EQ(ChildrenNamed(canvas, "Chapter1"), 2);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
  ASSERT_NE(t.Find("PromoWalker"), nullptr);

  t.Seconds(3.0f);
  EXPECT_EQ(t.Find("PromoWalker"), nullptr);
  EXPECT_EQ(t.Find("CanvasBlack"), nullptr);
  EXPECT_EQ(t.Find("Chapter1"), nullptr);  // it went with the canvas
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
}

TEST_F(WalkerIntro, AWalkerAlreadyBesideTheBenchEndsTheIntroOnItsFirstFrame) {
  Level(6.5f);
  t.Frames(1);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
  EXPECT_EQ(t.Find("CanvasBlack"), nullptr);
  EXPECT_EQ(t.Find("PromoWalker"), nullptr);
}

TEST(WalkerIntroMissing, WithoutTheBenchOneLineAndNoIntro) {
  testing_support::TestEngine t;
  t.Build(kCanvas);
  t.Build(R"({"name":"PromoWalker","components":[{"type":"NavMeshAgent"},{"type":"PromoStart"}]})");
  t.Frames(3);
  EXPECT_EQ(LogLinesWith("benchCushion782q1"), 1);
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
  EXPECT_EQ(t.Find("CanvasBlack"), nullptr);
}

// ---- the bars ----------------------------------------------------------------------------------

// A bar of the black canvas, pivot at its centre, `startY` canvas units above the screen's middle.
GameObject* Bar(testing_support::TestEngine& t, int parametr, float startY) {
  t.Build(kCanvas);
  GameObject* black = t.Build(R"({"name":"CanvasBlack","components":[
      {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]}]})");
  black->transform().SetParent(&t.Find("Canvas")->transform(), false);
  GameObject* bar = t.Build(R"({"name":"Bar","components":[
      {"type":"RectTransform","anchorMin":[0,0.5],"anchorMax":[1,0.5],"sizeDelta":[0,100],
       "anchoredPosition":[0,)" + std::to_string(startY) + R"(]},
      {"type":"CanvasBlack","Parametr":)" + std::to_string(parametr) + "}]}");
  bar->transform().SetParent(&black->transform(), false);
  return bar;
}

// The bar's centre in screen pixels above the screen's middle.
float BarY(GameObject* bar) {
  engine::ScreenRect r{};
  EXPECT_TRUE(engine::Engine::Get().ui().ScreenRectOf(*bar, r));
  return 0.5f * static_cast<float>(engine::Application::screenHeight()) - (r.y + 0.5f * r.height);
}

TEST(CanvasBlackBar, SlidesAThirtiethOfTheScreenHeightInWholePixelsASecond) {
  struct Case {
    int screenHeight;
    float speed;  // pixels a second
  };
  for (const Case c : {Case{1080, 36.0f}, Case{1000, 33.0f}, Case{719, 23.0f}}) {
    engine::EngineConfig config;
    config.screenHeight = c.screenHeight;
    testing_support::TestEngine t(config);
    GameObject* down = Bar(t, 1, 400.0f);
    t.Frames(1);
    EXPECT_FLOAT_EQ(down->GetComponent<CanvasBlack>()->slideSpeed(), c.speed) << c.screenHeight;
    const float before = BarY(down);
    t.Seconds(1.0f);
    EXPECT_NEAR(before - BarY(down), c.speed, 0.05f) << c.screenHeight;
  }
}

TEST(CanvasBlackBar, ShowsTheTitleOnceAtTheEarlierOfTheMiddleBandOrTenSeconds) {
  struct Case {
    const char* what;
    int parametr;
    float startY;     // canvas units = pixels at 1080
    float titleAt;    // seconds
    bool keepsMoving; // after the title
  };
  const Case cases[] = {
      {"held still far from the middle", 0, 300.0f, 10.0f, false},
      {"held still in the band", 7, 2.0f, 0.0f, false},
      {"sliding down into the band", 1, 60.0f, 56.0f / 36.0f, false},
      {"sliding up into the band", 2, -60.0f, 56.0f / 36.0f, false},
      {"sliding away from the middle", 2, 30.0f, 10.0f, true},
  };
  for (const Case& c : cases) {
    testing_support::TestEngine t;
    GameObject* bar = Bar(t, c.parametr, c.startY);
    GameObject* black = t.Find("CanvasBlack");
    int frames = 0;
    while (ChildrenNamed(black, "Chapter1") == 0 && frames < 60 * 12) {
      t.Frames(1);
      ++frames;
    }
    // The band is tested before the slide, so a bar that slides into it shows the title a frame later.
    EXPECT_NEAR(frames / 60.0f, c.titleAt, 2.5f / 60.0f) << c.what;
    const float at = BarY(bar);
    t.Seconds(12.0f);
    EXPECT_EQ(ChildrenNamed(black, "Chapter1"), 1) << c.what;
    EXPECT_EQ(std::abs(BarY(bar) - at) > 1.0f, c.keepsMoving) << c.what;
    if (!c.keepsMoving && c.parametr != 0 && c.parametr != 7) {
      EXPECT_LE(std::abs(BarY(bar)), CanvasBlack::kBand) << c.what;
    }
  }
}

TEST(CanvasBlackBar, TheShippedCanvasClosesJustBeforeTheTimer) {
  testing_support::TestEngine t;
  t.Build(kCanvas);
  GameObject* black = t.engine().Instantiate("UI/CanvasBlack");
  ASSERT_NE(black, nullptr);
  black->transform().SetParent(&t.Find("Canvas")->transform(), false);
  t.Seconds(9.5f);
  EXPECT_EQ(ChildrenNamed(black, "Chapter1"), 0);
  t.Seconds(0.45f);
  EXPECT_EQ(ChildrenNamed(black, "Chapter1"), 2);
  // Closed: the two bars overlap in the middle, no slit of the world between them.
  engine::ScreenRect top{}, bottom{};
  ASSERT_TRUE(t.engine().ui().ScreenRectOf(black->transform().FindChild("BarTop")->gameObject(), top));
  ASSERT_TRUE(t.engine().ui().ScreenRectOf(black->transform().FindChild("BarBottom")->gameObject(), bottom));
  EXPECT_GE(top.y + top.height, bottom.y);
  EXPECT_LE(top.y, 0.0f);                               // the top bar still covers the top edge
  EXPECT_GE(bottom.y + bottom.height, 1080.0f);         // and the bottom one the bottom edge
}

// ---- chapter two -------------------------------------------------------------------------------

class FlyOver : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Build(R"({"name":"Canvas","components":[{"type":"Canvas"}],"children":[
        {"name":"PanelBlock","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
                                           {"type":"Image","color":[0,0,0,0]}]}]})");
  }
  GameObject* Camera() {
    return t.Build(R"({"name":"PromoCamera","position":[0,0,0],"components":[
        {"type":"Camera","depth":6},{"type":"AudioSource","clip":"IntroFlyover","volume":1.0,"loop":true,"playOnAwake":true},{"type":"PromoGame2"}]})");
  }
  testing_support::TestEngine t;
};

TEST_F(FlyOver, SeventeenSecondsPastTheSphereThenTheTitleAndTheControlsBack) {
  GameObject* sphere = t.Build(R"({"name":"PromoSphere","position":[30,0,25]})");
  GameObject* cam = Camera();
  auto* audio = cam->GetComponent<engine::AudioSource>();
  t.Frames(1);
  EXPECT_TRUE(VariblesGlobal::PauseGame);
  EXPECT_NEAR(cam->transform().position().y, 3.0f, 0.02f);
  // Looking at the sphere, ahead and to the left of +x.
  const Vec3 toSphere = glm::normalize(sphere->transform().position() - cam->transform().position());
  EXPECT_GT(glm::dot(cam->transform().forward(), toSphere), 0.999f);

  t.Seconds(4.0f);  // phase one: 5 m/s along x, sinking to 1.8 m and no lower
  EXPECT_NEAR(cam->transform().position().x, 20.0f, 0.15f);
  EXPECT_NEAR(cam->transform().position().y, 1.8f, 0.02f);
  EXPECT_LT(cam->transform().position().z, 0.02f);  // phase two began on this frame

  t.Seconds(5.0f);  // by 9 s the speed is down to 1 m/s: z stops, the climb goes on
  const Vec3 at9 = cam->transform().position();
  EXPECT_NEAR(at9.z, 4.0f, 0.05f);
  t.Seconds(0.9f);
  EXPECT_NEAR(cam->transform().position().z, at9.z, 1e-4f);
  EXPECT_NEAR(cam->transform().position().y - at9.y, 0.18f, 0.01f);
  EXPECT_NEAR(cam->transform().position().x - at9.x, 0.9f, 0.02f);
  EXPECT_NEAR(sphere->transform().position().y, 0.0f, 1e-4f);

  t.Seconds(5.9f);  // 15.8 s: the sphere rising, the hunters still held
  EXPECT_TRUE(VariblesGlobal::PauseGame);
  EXPECT_FLOAT_EQ(audio->volume, 1.0f);
  t.Seconds(0.4f);  // 16.2 s: the last second lets them go and fades the music
  EXPECT_FALSE(VariblesGlobal::PauseGame);
  EXPECT_LT(audio->volume, 1.0f);
  ASSERT_NE(t.Find("PromoCamera"), nullptr);
  EXPECT_EQ(t.Find("Chapter2"), nullptr);
  Vec3 last = cam->transform().position();
  int frames = 0;
  while (t.Find("PromoCamera") && frames < 120) {
    last = t.Find("PromoCamera")->transform().position();
    t.Frames(1);
    ++frames;
  }
  // 973 frames so far; each phase begins on the frame the one before ends, so it is 17 s less a frame or two.
  EXPECT_NEAR((973 + frames) / 60.0f, 17.0f, 3.0f / 60.0f);
  EXPECT_EQ(t.Find("PromoCamera"), nullptr);
  EXPECT_EQ(t.Find("PanelBlock"), nullptr);
  ASSERT_NE(t.Find("Chapter2"), nullptr);
  EXPECT_EQ(t.Find("Chapter2")->transform().parent(), &t.Find("Canvas")->transform());
  EXPECT_FALSE(VariblesGlobal::PauseGame);
  EXPECT_NEAR(sphere->transform().position().y, 10.5f, 0.05f);
  EXPECT_NEAR(last.x, 41.8f, 0.3f);
  EXPECT_NEAR(last.y, 3.0f, 0.05f);  // 1.8 plus 6 s climbing at 0.2 m/s
  t.Seconds(4.5f);
  EXPECT_EQ(t.Find("Chapter2"), nullptr);  // the title has its own few seconds
}

TEST_F(FlyOver, WithoutTheSphereItStillFliesItsCourseAndHandsTheControlsBack) {
  Camera();
  t.Seconds(17.2f);
  EXPECT_EQ(LogLinesWith("PromoSphere"), 1);
  EXPECT_EQ(t.Find("PromoCamera"), nullptr);
  EXPECT_EQ(t.Find("PanelBlock"), nullptr);
  EXPECT_NE(t.Find("Chapter2"), nullptr);
  EXPECT_FALSE(VariblesGlobal::PauseGame);
}

TEST(CameraFilmShot, RisesAndLooksAtTheDriftingSphere) {
  testing_support::TestEngine t;
  GameObject* sphere = t.Build(R"({"name":"PromoSphere","position":[0,5,20]})");
  GameObject* cam = t.Build(R"({"name":"Film","position":[0,1,0],"components":[{"type":"CameraFilm"}]})");
  t.Seconds(10.0f);
  EXPECT_NEAR(cam->transform().position().y, 2.0f, 0.02f);
  EXPECT_NEAR(sphere->transform().position().x, 1.0f, 0.02f);
  EXPECT_NEAR(sphere->transform().position().y, 6.0f, 0.02f);
  const Vec3 toSphere = glm::normalize(sphere->transform().position() - cam->transform().position());
  EXPECT_GT(glm::dot(cam->transform().forward(), toSphere), 0.999f);
}

}  // namespace
