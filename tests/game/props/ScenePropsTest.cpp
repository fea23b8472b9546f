/*
 * Tests small scene decorations: a pulsing light, signs that take their text from the language
 * table, a component that hides a mesh, and a turning flare. Each test makes its own engine and
 * builds just the objects it needs, then steps frames of a chosen length so that the clock reaches
 * a known time. The expected light values come from LightChange::ColourAt, which has a test of its
 * own on fixed clock values.
 */
#include <string>

#include "TestEngine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/props/LightChange.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

TEST(LightChange, GreyAroundEachEighthSecondBlackBetween) {
  struct Case {
    float clock;
    float grey;
  };
  // The grey peaks at 0.5 on each multiple of 8 seconds and falls in a straight line to black one
  // second away. So 7.5 and 0.5 are both half a second off a peak and give 0.25, while 7 and 1 are
  // already black.
  for (const Case c : {Case{0.0f, 0.5f}, Case{8.0f, 0.5f}, Case{16.0f, 0.5f}, Case{0.5f, 0.25f}, Case{1.0f, 0.0f},
                       Case{4.0f, 0.0f}, Case{7.0f, 0.0f}, Case{7.5f, 0.25f}, Case{15.5f, 0.25f}}) {
    SCOPED_TRACE(c.clock);
    const engine::Color colour = LightChange::ColourAt(c.clock);
    EXPECT_FLOAT_EQ(colour.r, c.grey);
    EXPECT_FLOAT_EQ(colour.g, c.grey);
    EXPECT_FLOAT_EQ(colour.b, c.grey);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
  }
}

TEST(LightChange, DrivesTheLampsIntensityEveryFrameAndKeepsItsTint) {
  testing_support::TestEngine t;
  engine::GameObject* lamp = t.Build(R"({"name": "CellarLamp", "components": [{"type": "LightChange"},
    {"type": "Light", "color": [1, 0.8, 0.5, 1], "intensity": 3}]})");
  auto* light = lamp->GetComponent<engine::Light>();
  float brightest = 0.0f, darkest = 1.0f;
  // Forty steps of 0.25 make ten seconds, longer than the eight between two peaks, so both
  // extremes come by. A quarter is exact in binary, so the steps do not drift past the peak.
  for (int i = 0; i < 40; ++i) {
    t.Frames(1, 0.25f);
    // The placed intensity of 3 is replaced, not scaled: the lamp takes the red channel of the
    // computed grey directly.
    EXPECT_FLOAT_EQ(light->intensity, LightChange::ColourAt(engine::Time::time()).r);
    brightest = std::max(brightest, light->intensity);
    darkest = std::min(darkest, light->intensity);
  }
  EXPECT_FLOAT_EQ(brightest, 0.5f);
  EXPECT_FLOAT_EQ(darkest, 0.0f);
  EXPECT_FLOAT_EQ(light->color.g, 0.8f);
}

struct SignLanguage {
  const char* language;
  const char* workbench;  // what sign 3 reads in it
};

TEST(Pictures, SignsShowTheirTextInTheLanguageOfTheMomentTheyStart) {
  for (const SignLanguage l : {SignLanguage{"English", "Workbench"}, SignLanguage{"Russian", "Верстак"},
                               SignLanguage{"German", "Werkbank"}, SignLanguage{"Turkish", "Tezgâh"},
                               SignLanguage{"Spanish", "Mesa de trabajo"}, SignLanguage{"Japanese", "作業台"}}) {
    SCOPED_TRACE(l.language);
    testing_support::TestEngine t;
    // Must come before the build, since the texts are chosen when the objects start. The text
    // table is also placed first in the scene, ahead of the signs that read it.
    VariblesGlobal::SelectLanguage = l.language;
    std::string objects = R"({"name": "VariblesGlobalText", "components": [{"type": "VariblesGlobalText"}]})";
    // Signs 1 to 7 have a text. 0 and 8 lie just outside that range and must keep what they were
    // placed with.
    for (int n = 0; n <= 8; ++n) {
      objects += R"(, {"name": "Sign)" + std::to_string(n) + R"(", "components": [{"type": "Pictures", "Number": )" +
                 std::to_string(n) + R"(}, {"type": "TextMesh", "text": "as placed"}]})";
    }
    t.Build(R"({"objects": [)" + objects + "]}");
    t.Frames(1);
    auto text = [&](int n) { return t.Find("Sign" + std::to_string(n))->GetComponent<engine::TextMesh>()->text; };
    using T = VariblesGlobalText;
    // Listed in sign order, so sign n is compared with entry n - 1; sign 3, for example, reads
    // Text19.
    const std::string* keys[] = {&T::NO_translate1, &T::NO_translate2, &T::Text19, &T::Text36,
                                 &T::Text47,        &T::Text48,        &T::Text52};
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(text(n), *keys[n - 1]) << "sign " << n;
    // A fixed word for each language. The comparison with the table alone would also pass if both
    // sides were in the wrong language.
    EXPECT_EQ(text(3), l.workbench);
    EXPECT_EQ(text(0), "as placed");
    EXPECT_EQ(text(8), "as placed");
  }
}

TEST(NoRender, HidesOnlyTheMesh) {
  testing_support::TestEngine t;
  engine::GameObject* blocker = t.Build(R"({"name": "Blocker", "components": [{"type": "NoRender"},
    {"type": "MeshRenderer"}, {"type": "BoxCollider"}, {"type": "LightChange"}, {"type": "Light"}]})");
  // One step of four seconds lands in the black stretch between two peaks, so the light's 0 below
  // shows that LightChange ran on the hidden object.
  t.Frames(1, 4.0f);
  EXPECT_FALSE(blocker->GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_TRUE(blocker->GetComponent<engine::Collider>()->enabled());
  EXPECT_TRUE(blocker->activeSelf());
  EXPECT_FLOAT_EQ(blocker->GetComponent<engine::Light>()->intensity, 0.0f) << "its other components still run";
}

TEST(RotateFlareHolder, TurnsAboutItsOwnDownLeftAndBackAxesInTurn) {
  testing_support::TestEngine t;
  engine::GameObject* flare = t.Build(R"({"name": "Flare", "components": [{"type": "RotateFlareHolder"}]})");
  // A single step of exactly one second, so the angles turned equal the speeds in degrees per
  // second: 60, 30 and 12.
  t.Frames(1, 1.0f);
  // The order of the factors matters, because rotations about different axes do not commute. Each
  // factor further right turns about the axes already turned by those before it.
  const engine::Quat expected = glm::angleAxis(glm::radians(60.0f), -engine::kUp) *
                                glm::angleAxis(glm::radians(30.0f), -engine::kRight) *
                                glm::angleAxis(glm::radians(12.0f), -engine::kForward);
  const engine::Quat q = flare->transform().localRotation();
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1. Its
  // absolute value accepts both.
  EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
}

}  // namespace
