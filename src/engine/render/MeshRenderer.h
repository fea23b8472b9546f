#pragma once
// Draws one coloured primitive at its object's placement (scale sizes it).
#include "engine/core/Component.h"
#include "engine/render/RenderList.h"
#include "engine/scene_io/Registry.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  Primitive primitive = Primitive::Box;
  Color color{0.7f, 0.7f, 0.7f, 1.0f};

  static void Describe(ClassBuilder<MeshRenderer>& c) {
    c.Enum("primitive", &MeshRenderer::primitive,
           {{"box", Primitive::Box},
            {"sphere", Primitive::Sphere},
            {"capsule", Primitive::Capsule},
            {"cylinder", Primitive::Cylinder},
            {"plane", Primitive::Plane}})
        .Field("color", &MeshRenderer::color);
  }
};

}  // namespace engine
