#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void TextMesh::Describe(ClassBuilder<TextMesh>& c) {
  c.Field("text", &TextMesh::text)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("color", &TextMesh::color)
      .Enum("anchor", &TextMesh::anchor, TextAlignWords());
}

Camera* MainCamera() {
  Camera* best = nullptr;
  Engine& e = Engine::Get();
  for (Scene* s : {&e.activeScene(), &e.persistentScene()}) {
    for (const auto& o : s->objects()) {
      if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
      Camera* c = o->GetComponent<Camera>();
      if (c && c->enabled() && (!best || c->depth >= best->depth)) best = c;
    }
  }
  return best;
}

void GatherRenderList(RenderList& list) {
  Engine& e = Engine::Get();
  list.screenWidth = Application::screenWidth();
  list.screenHeight = Application::screenHeight();
  if (Camera* cam = MainCamera()) {
    list.hasCamera = true;
    list.camera = {cam->transform().position(), cam->transform().rotation(), cam->fieldOfView,
                   cam->nearClipPlane,           cam->farClipPlane,            cam->backgroundColor};
  }
  for (Scene* s : {&e.activeScene(), &e.persistentScene()}) {
    for (const auto& o : s->objects()) {
      if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
      for (const auto& c : o->components()) {
        if (c->removed() || !c->enabled()) continue;
        if (auto* mr = dynamic_cast<MeshRenderer*>(c.get())) {
          list.meshes.push_back({mr->primitive, o->transform().localToWorld(), mr->color});
        } else if (auto* tm = dynamic_cast<TextMesh*>(c.get())) {
          list.worldTexts.push_back({tm->text, o->transform().localToWorld(), tm->color, tm->characterSize,
                                     tm->fontSize, tm->anchor});
        }
      }
    }
  }
  e.ui().Gather(list);
}

std::vector<std::pair<std::string, TextAlign>> TextAlignWords() {
  return {{"UpperLeft", TextAlign::UpperLeft},     {"UpperCenter", TextAlign::UpperCenter},
          {"UpperRight", TextAlign::UpperRight},   {"MiddleLeft", TextAlign::MiddleLeft},
          {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
          {"LowerLeft", TextAlign::LowerLeft},     {"LowerCenter", TextAlign::LowerCenter},
          {"LowerRight", TextAlign::LowerRight}};
}

void Text::Describe(ClassBuilder<Text>& c) {
  c.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Enum("alignment", &Text::alignment, TextAlignWords())
      .Field("raycastTarget", &Text::raycastTarget);
}

}  // namespace engine
