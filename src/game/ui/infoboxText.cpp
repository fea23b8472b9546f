#include "game/ui/infoboxText.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/state/VariblesGlobal.h"

void infoboxText::Start() {
  // Read once: a later sentence must not rewrite a box that is already up.
  engine::GameObject* label = engine::Find("infoboxText");
  engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!text) {
    engine::log::Line("infoboxText: no object named \"infoboxText\" with a Text");
    return;
  }
  text->text = VariblesGlobal::infoboxText;
}

void infoboxText::Update() {
  ShowTimer -= engine::Time::deltaTime();
  if (ShowTimer <= 0.0f) engine::Destroy(&gameObject());
}
