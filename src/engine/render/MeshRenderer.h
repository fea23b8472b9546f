#pragma once
// Draws one primitive at its object's placement (scale sizes it), in a colour and an optional
// procedural pattern, so that wood, plaster or tiles read as what they are without image files.
#include "engine/core/Component.h"
#include "engine/render/RenderList.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class GameObject;

class MeshRenderer : public Component {
 public:
  Primitive primitive = Primitive::Box;
  Color color{0.7f, 0.7f, 0.7f, 1.0f};
  Pattern pattern = Pattern::None;
  float patternScale = 1.0f;  // pattern repeats per metre of world space; 2 is twice as fine
  float emission = 0.0f;      // 0 lit as usual .. 1 glows at its own colour (lamp bulbs, screens)

  static void Describe(ClassBuilder<MeshRenderer>& c) {
    c.Enum("primitive", &MeshRenderer::primitive,
           {{"box", Primitive::Box},
            {"sphere", Primitive::Sphere},
            {"capsule", Primitive::Capsule},
            {"cylinder", Primitive::Cylinder},
            {"plane", Primitive::Plane}})
        .Field("color", &MeshRenderer::color)
        .Enum("pattern", &MeshRenderer::pattern,
              {{"none", Pattern::None},
               {"wood", Pattern::Wood},
               {"plaster", Pattern::Plaster},
               {"tiles", Pattern::Tiles},
               {"brick", Pattern::Brick},
               {"metal", Pattern::Metal},
               {"grass", Pattern::Grass},
               {"water", Pattern::Water}})
        .Field("patternScale", &MeshRenderer::patternScale)
        .Field("emission", &MeshRenderer::emission);
  }
};

// The world-axis box around what the object and its children draw (at their current placement, shown or not);
// false when nothing there has a mesh.
bool MeshBounds(const GameObject& object, Vec3& min, Vec3& max);

}  // namespace engine
