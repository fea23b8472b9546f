// The pose bools move the named limbs: legs swing in the walk, the head turns in the search, the arms go
// up in the attack and the figure tips over in the fall; a missing limb is one log line, not a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestEngine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

using testing_support::TestEngine;

constexpr const char* kFigure = R"({"name":"walker","components":[{"type":"Animator"},{"type":"PoseRig"}],"children":[
  {"name":"Figure","children":[
    {"name":"LegL","position":[-0.1,0.8,0]},{"name":"LegR","position":[0.1,0.8,0]},
    {"name":"Body","position":[0,0.8,0],"children":[
      {"name":"Head","position":[0,0.6,0]},{"name":"ArmL","position":[-0.2,0.5,0]},{"name":"ArmR","position":[0.2,0.5,0]}]}]}]})";

// Degrees the limb is turned from where it started.
float Turned(TestEngine& t, const char* limb) {
  const Quat q = t.engine().activeScene().FindAny(limb)->transform().localRotation();
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(q.w))));
}

TEST(PoseRig, EachPoseMovesItsLimbs) {
  struct Case {
    const char* pose;
    const char* moves;  // a limb that must turn well away from its rest
    const char* stays;  // one that must not
  };
  const Case cases[] = {
      {"walk", "LegL", "Figure"},
      {"search", "Head", "LegL"},
      {"attack", "ArmR", "LegR"},
      {"die", "Figure", "LegL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pose);
    TestEngine t;
    GameObject* o = t.Build(kFigure);
    t.Frames(1);
    o->GetComponent<Animator>()->SetBool(c.pose, true);
    float most = 0.0f;
    for (int i = 0; i < 60; ++i) {
      t.Frames(1);
      most = std::max(most, Turned(t, c.moves));
      EXPECT_LT(Turned(t, c.stays), 1.0f);
    }
    EXPECT_GT(most, 15.0f);
  }
}

TEST(PoseRig, AMissingLimbIsNamedOnceAndTheRestStillMove) {
  TestEngine t;
  GameObject* o = t.Build(R"({"name":"stump","components":[{"type":"Animator"},{"type":"PoseRig"}],
    "children":[{"name":"Figure","children":[{"name":"LegL","position":[0,0.8,0]}]}]})");
  t.Frames(1);
  o->GetComponent<Animator>()->SetBool("walk", true);
  t.Frames(10);
  int lines = 0;
  for (const auto& l : log::Kept()) lines += l.find("PoseRig on \"stump\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_GT(Turned(t, "LegL"), 5.0f);
}

}  // namespace
