/*
 * Flies the camera through three timed phases, each switching on the next through its flag. The
 * phases change working values for position, speed and sphere height, and the end of Update writes
 * the camera's position from them. PauseGame is set in Start and cleared in the last second, so
 * the flight must run to that point for the hunters to move again.
 */
#include "game/story/PromoGame2.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/state/VariblesGlobal.h"
#include "game/ui/InstantiateOnCanvas.h"

void PromoGame2::Start() {
  // Raise first: the working position read below must already include the extra height.
  transform().Translate({0.0f, kRaise, 0.0f});
  sphere_ = engine::Find("PromoSphere");
  if (!sphere_) engine::log::Line(gameObject().name + ": PromoGame2 finds no object named \"PromoSphere\" to look at");
  const engine::Vec3 p = transform().position();
  cameraX_ = p.x;
  cameraY_ = p.y;
  cameraZ_ = p.z;
  if (engine::GameObject* s = sphere_.get()) sphereHeight_ = s->transform().position().y;
  // Yaw 90 faces +x, the direction of flight.
  heading_ = 90.0f;
  transform().SetEulerAngles({0.0f, heading_, 0.0f});
  VariblesGlobal::PauseGame = true;
}

void PromoGame2::Update() {
  const float dt = engine::Time::deltaTime();

  if (phaseOneDone_ == 0) {
    phaseOneTime_ -= dt;
    if (phaseOneTime_ <= 0.0f) {
      phaseTwoTime_ = kPhaseTwo;
      phaseOneDone_ = 1;
      phaseTwoOn_ = 1;
    } else if (transform().position().y > 1.8f) {
      // At most 0.9 * 4 = 3.6 m of sinking, and less if 1.8 m is reached sooner.
      cameraY_ -= 0.9f * dt;
    }
  }

  // Tested after phase one, so it begins in the very frame that phase one ends.
  if (phaseTwoOn_ == 1) {
    phaseTwoTime_ -= dt;
    if (phaseTwoTime_ > 0.0f) {
      // From 5 down to 1 m/s takes about 4.4 s, with some 4 m of drift along z; for the rest of
      // the phase the speed holds.
      if (forwardSpeed_ > 1.0f) {
        forwardSpeed_ -= 0.9f * dt;
        cameraZ_ += 0.9f * dt;
      }
      cameraY_ += 0.2f * dt;
    } else {
      phaseThreeTime_ = kPhaseThree;
      phaseTwoOn_ = 0;
      phaseThreeOn_ = 1;
    }
  }

  if (phaseThreeOn_ == 1) {
    phaseThreeTime_ -= dt;
    if (phaseThreeTime_ > 0.0f) {
      // About 10.5 m of rise over the 7 s. The height is tracked here, while x and z are read back
      // from the sphere.
      sphereHeight_ += 1.5f * dt;
      if (engine::GameObject* s = sphere_.get()) {
        const engine::Vec3 sp = s->transform().position();
        s->transform().SetPosition({sp.x, sphereHeight_, sp.z});
      }
    } else {
      Finish();
    }
    // Also true in the frame that calls Finish, so even one long frame that skips the last second
    // releases the hunters.
    if (phaseThreeTime_ < 1.0f) {
      if (auto* audio = gameObject().GetComponent<engine::AudioSource>()) audio->volume = std::max(0.0f, audio->volume - dt);
      VariblesGlobal::PauseGame = false;
    }
  }

  cameraX_ += forwardSpeed_ * dt;
  if (engine::GameObject* s = sphere_.get()) transform().LookAt(s->transform().position());
  transform().SetPosition({cameraX_, cameraY_, cameraZ_});
}

void PromoGame2::Finish() {
  phaseThreeOn_ = 0;  // the object goes at the end of this frame; nothing may show the title twice
  InstantiateOnCanvas("UI/Chapter2", "Chapter2");
  if (engine::GameObject* block = engine::Find("PanelBlock")) engine::Destroy(block);
  else engine::log::Line(gameObject().name + ": PromoGame2 finds no \"PanelBlock\" to remove");
  engine::Destroy(&gameObject());
}
