/*
 * Turns a model by keeping its own yaw and writing it over the object's each frame. OnEnable sets
 * the pose at each showing, while Start does the one-time work on camera and sound.
 */
#include "game/story/ChInfoModel.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ChInfoModel::OnEnable() {
  // Drops the remembered pose first, so that the same pose is written again after a hide.
  anim_.Forget();
  SetAnimState(kind_.pose);
}

void ChInfoModel::Start() {
  auto* audio = gameObject().GetComponent<engine::AudioSource>();
  engine::GameObject* camera = engine::Find(kind_.camera);
  SetAnimState(kind_.pose);
  if (camera) camera->SetActive(false);
  else engine::log::Line(gameObject().name + ": no object named \"" + kind_.camera + "\"");
  if (kind_.mute && audio) audio->volume = 0.0f;
  if (kind_.startLog) engine::log::Line(kind_.startLog);
}

void ChInfoModel::Update() {
  // A 0.02 s frame adds 0.8 degrees, so a full turn takes 9 s.
  turnAngle_ += kTurnRate * engine::Time::deltaTime();
  const engine::Vec3 e = transform().eulerAngles();
  transform().SetEulerAngles({e.x, turnAngle_, e.z});
}

void ChInfoModel::SetAnimState(std::string_view pose) { anim_.Set(gameObject().GetComponent<engine::Animator>(), pose); }
