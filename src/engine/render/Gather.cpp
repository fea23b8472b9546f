/*
 * Builds the list of what one frame shows by walking the active scene and then the persistent one,
 * skipping destroyed and inactive objects. MainCamera picks the view; GatherRenderList then sorts
 * the enabled components by their dynamic type into meshes, lights, scene look and world texts,
 * and hands the list to the UI last. World texts are views into the components' own strings, so
 * the list must be used before those components change or go away. The field descriptions of the
 * two text classes also sit here and share one table of alignment words.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderSettings.h"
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
      // With >= the last camera found wins a tie, so at equal depth one in the persistent scene
      // beats one in the active scene; of depths 0, 5, 5 the third is chosen.
      if (c && c->enabled() && (!best || c->depth >= best->depth)) best = c;
    }
  }
  return best;
}

// Appends to the vectors and leaves hasCamera alone when there is no camera, so the list must come
// in cleared; otherwise the previous frame's draws and view would show again.
void GatherRenderList(RenderList& list) {
  Engine& e = Engine::Get();
  list.screenWidth = Application::screenWidth();
  list.screenHeight = Application::screenHeight();
  list.time = Time::time();
  if (Camera* cam = MainCamera()) {
    list.hasCamera = true;
    list.camera = {cam->transform().position(), cam->transform().rotation(), cam->fieldOfView,
                   cam->nearClipPlane,           cam->farClipPlane,            cam->backgroundColor};
  }
  bool lookFound = false;
  for (Scene* s : {&e.activeScene(), &e.persistentScene()}) {
    for (const auto& o : s->objects()) {
      if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
      for (const auto& c : o->components()) {
        if (c->removed() || !c->enabled()) continue;
        if (auto* mr = dynamic_cast<MeshRenderer*>(c.get())) {
          list.meshes.push_back({mr->primitive, o->transform().localToWorld(), mr->color, mr->pattern,
                                 mr->patternScale, mr->emission});
        } else if (auto* li = dynamic_cast<Light*>(c.get())) {
          if (li->intensity > 0.0f && li->range > 0.0f) {
            Color col = li->color * li->intensity;
            // The multiplication scaled alpha along with the colour (intensity 0.5 turns 1 into
            // 0.5), so alpha is set back to 1.
            col.a = 1.0f;
            list.lights.push_back({o->transform().position(), col, li->range});
          }
        } else if (auto* rs = dynamic_cast<RenderSettings*>(c.get())) {
          // The active scene is walked first, so its RenderSettings beat those of the persistent
          // scene; later ones are ignored.
          if (!lookFound) {
            lookFound = true;
            Color sun = rs->sunColor * rs->sunIntensity;
            sun.a = 1.0f;
            list.look = {rs->ambientSky, rs->ambientGround, rs->sunDirection, sun,
                         rs->fogColor,   rs->fogStart,      rs->fogEnd};
          }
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
