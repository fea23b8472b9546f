#pragma once
// The event system: pointer presses to UI elements and, through the physics pick, to world colliders;
// the selected UI object; UI layout and the immediate-mode label pass.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderList.h"

namespace engine {

class Canvas;
class RectTransform;

// Immediate-mode labels drawn over everything; filled during the OnGUI pass.
class Gui {
 public:
  void Label(ScreenRect rect, std::string text, float fontSize, Color color);
  struct Entry {
    ScreenRect rect;
    std::string text;
    float fontSize;
    Color color;
  };
  const std::vector<Entry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

class UiSystem {
 public:
  void Deliver(const PointerEvent& e);

  // Whether the last pointer position lies over a UI element that takes presses.
  bool pointerOverUi() const;
  GameObject* selected() const { return selected_.get(); }
  void SetSelected(GameObject* o) { selected_ = ObjRef(o); }

  // The topmost UI element taking presses under a screen point (pixels, y down), or null.
  GameObject* HitTest(Vec2 screen) const;
  // An element's rectangle on screen (pixels, y down); false when it is not under an active canvas.
  bool ScreenRectOf(GameObject& element, ScreenRect& out) const;
  float ScaleOf(const GameObject& element) const;  // pixels per canvas unit of its canvas

  void RunGuiPass();
  const Gui& gui() const { return gui_; }
  void Gather(RenderList& list) const;

 private:
  ObjRef selected_;
  std::map<int, ObjRef> pressedUi_;
  std::map<int, ObjRef> pressedWorld_;
  Gui gui_;
};

}  // namespace engine
