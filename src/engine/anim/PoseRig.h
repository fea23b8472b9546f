#pragma once
// Turns the Animator's pose bools into motion of named child limbs, so behaviours only ever set bools:
// a walk cycle (legs and arms swing, the body bobs), a search (the head looks round), an idle breath, an
// attack (both arms raised and striking) and a fall (the whole figure tips over backwards). Limbs pivot at
// their own origin (hip, shoulder, neck), so a limb's mesh hangs below it as a child. Each pose eases into
// the next. A limb not found is skipped (one log line when it starts).
//
// Editor fields: the limb names and the bools it reads (the defaults suit the old woman and the old man;
// a four-legged figure names its legs as the arms), and the walk's stride and pace.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class Animator;

class PoseRig : public Component {
 public:
  std::string figure = "Figure";     // the child holding all the limbs; tips over in the fall
  std::string body = "Body";
  std::string head = "Head";
  std::string armLeft = "ArmL";
  std::string armRight = "ArmR";
  std::string legLeft = "LegL";
  std::string legRight = "LegR";
  std::string walkBool = "walk";
  std::string searchBool = "search";
  std::string attackBool = "attack";
  std::string dieBool = "die";
  float stride = 28.0f;   // degrees each leg swings either way while walking
  float pace = 1.7f;      // walk cycles a second
  float blend = 8.0f;     // 1/s: how quickly a limb eases to the next pose

  void Start() override;
  void Update() override;

  static void Describe(ClassBuilder<PoseRig>& c) {
    c.Field("figure", &PoseRig::figure)
        .Field("body", &PoseRig::body)
        .Field("head", &PoseRig::head)
        .Field("armLeft", &PoseRig::armLeft)
        .Field("armRight", &PoseRig::armRight)
        .Field("legLeft", &PoseRig::legLeft)
        .Field("legRight", &PoseRig::legRight)
        .Field("walkBool", &PoseRig::walkBool)
        .Field("searchBool", &PoseRig::searchBool)
        .Field("attackBool", &PoseRig::attackBool)
        .Field("dieBool", &PoseRig::dieBool)
        .Field("stride", &PoseRig::stride)
        .Field("pace", &PoseRig::pace)
        .Field("blend", &PoseRig::blend);
  }

 private:
  enum Limb { kFigure, kBody, kHead, kArmL, kArmR, kLegL, kLegR, kLimbs };
  struct Joint {
    ObjRef object;
    Quat rest{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 restPosition{0.0f};
    Vec3 angles{0.0f};  // degrees off the rest pose, eased towards the pose's
  };

  Joint joints_[kLimbs];
  float clock_ = 0.0f;  // s of this rig's own time, for the cycles
};

}  // namespace engine
