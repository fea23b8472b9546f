#pragma once
// Placement of a UI element against its parent's rectangle, in canvas units (y up, origin bottom-left).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene_io/Registry.h"

namespace engine {

struct CanvasRect {
  Vec2 min{0.0f};   // bottom-left, canvas units
  Vec2 size{0.0f};
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};   // 0..1 of the parent rectangle
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f};  // pivot offset from the anchors, canvas units
  Vec2 sizeDelta{100.0f, 100.0f};

  // The element's rectangle given its parent's.
  CanvasRect Resolve(const CanvasRect& parent) const;

  static void Describe(ClassBuilder<RectTransform>& c) {
    c.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
  }
};

}  // namespace engine
