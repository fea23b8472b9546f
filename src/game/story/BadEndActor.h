#pragma once
// A hunter in a bad ending: it turns a tenth of the way towards its Player every frame (in the
// horizontal plane) and plays the poses its class's Action asks for.
// Editor: Player, the object it turns to face (the ending's camera). An Animator with the people's bools.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/player/AnimState.h"

class BadEndActor : public engine::Component {
 public:
  static constexpr float kTurn = 0.1f;  // share of the way to facing the Player, per frame

  engine::ObjRef Player;  // what it turns to face; none: it keeps its heading

  const std::string& pose() const { return anim_.last(); }

 protected:
  BadEndActor() : anim_(kPeoplePoses) {}
  void TurnTowardsPlayer();
  void SetAnimState(std::string_view pose);

 private:
  AnimState anim_;
};
