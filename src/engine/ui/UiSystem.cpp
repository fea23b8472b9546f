/*
 * Lays out the UI, turns it into draw items and routes pointer presses to UI elements and world
 * objects. Drawing and hit testing share one path: canvases are sorted, each tree is walked parent
 * first, and rectangles become pixels, so what is drawn later also wins the hit. A press is
 * remembered by pointer id, and its moves and release go to the object it landed on. Labels
 * collected by the GUI pass are drawn from the last pass that ran, after every canvas.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Layout {
  int screenW, screenH;
};

// A canvas below another canvas is left out, because walking the outer one already visits its
// elements; listing both would draw them twice.
std::vector<Canvas*> ActiveCanvases() {
  std::vector<Canvas*> out;
  Engine& e = Engine::Get();
  for (Scene* s : {&e.activeScene(), &e.persistentScene()}) {
    for (const auto& o : s->objects()) {
      if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
      Canvas* c = o->GetComponent<Canvas>();
      if (c && c->enabled() && !o->transform().parent()) out.push_back(c);
      else if (c && c->enabled() && !o->transform().parent()->gameObject().GetComponentInParent<Canvas>()) out.push_back(c);
    }
  }
  // Stable, so canvases with equal sortOrder keep the order they were found in: those of the
  // persistent scene come after, and so over, those of the active scene.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

// Canvas y runs up and screen y runs down, so the top edge is measured from the screen height.
// With scale 1 and height 1080, a rectangle at y 100 and 50 high starts at 1080 - 150 = 930.
ScreenRect ToScreen(const CanvasRect& r, float scale, int screenH) {
  return {r.min.x * scale, screenH - (r.min.y + r.size.y) * scale, r.size.x * scale, r.size.y * scale};
}

bool Contains(const ScreenRect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Visits the canvas's active elements back to front with their rectangles.
template <class Fn>
void Walk(GameObject& o, const CanvasRect& parent, Fn& fn) {
  if (!o.activeInHierarchy()) return;
  // An object without a RectTransform hands its parent's rectangle on unchanged, so plain grouping
  // objects do not disturb the layout.
  CanvasRect rect = parent;
  if (auto* rt = o.GetComponent<RectTransform>()) rect = rt->Resolve(parent);
  fn(o, rect);
  for (Transform* child : o.transform().children()) Walk(child->gameObject(), rect, fn);
}

bool TakesPresses(const GameObject& o) {
  if (auto* img = o.GetComponent<Image>(); img && img->enabled() && img->raycastTarget) return true;
  if (auto* txt = o.GetComponent<Text>(); txt && txt->enabled() && txt->raycastTarget) return true;
  return false;
}

// Climbs from the hit element to the nearest object with an enabled handler, so a press on a
// button's child image reaches the button. `owner` is written only on success; callers set it to
// null first.
Component* PointerHandler(GameObject& hit, GameObject** owner) {
  for (Transform* t = &hit.transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (!c->removed() && c->enabled() && c->HandlesUiPointer()) {
        *owner = &t->gameObject();
        return c.get();
      }
    }
  }
  return nullptr;
}

}  // namespace

// Blends the two ratios as logarithms, so doubling one and halving the other cancel out at 0.5.
// For a 1920x1080 reference on a 3840x1080 screen, the logs are 1 and 0, giving 2^0.5, about 1.41.
// The clamp to 1 keeps the logarithm finite for a zero-sized screen; the reference itself must be
// positive.
float Canvas::ScaleFactor(int w, int h) const {
  const float lw = std::log2(std::max(1.0f, static_cast<float>(w)) / referenceResolution.x);
  const float lh = std::log2(std::max(1.0f, static_cast<float>(h)) / referenceResolution.y);
  return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

CanvasRect RectTransform::Resolve(const CanvasRect& parent) const {
  const Vec2 aMin = parent.min + anchorMin * parent.size;
  const Vec2 aMax = parent.min + anchorMax * parent.size;
  const Vec2 scale(transform().localScale());
  // sizeDelta adds to the span between the anchors: anchors 0 and 1 in a parent 1000 wide with
  // sizeDelta -20 give 980, while equal anchors give sizeDelta alone. Scaling before the pivot
  // offset is subtracted keeps the pivot point in place.
  const Vec2 size = ((aMax - aMin) + sizeDelta) * scale;
  const Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
  return {pivotPos - size * pivot, size};
}

float Slider::normalized() const {
  // An empty or reversed range shows as an empty bar and avoids a division by zero.
  if (maxValue <= minValue) return 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Gui::Label(ScreenRect rect, std::string text, float fontSize, Color color) {
  entries_.push_back({rect, std::move(text), fontSize, color});
}

GameObject* UiSystem::HitTest(Vec2 screen) const {
  const int w = Application::screenWidth(), h = Application::screenHeight();
  GameObject* top = nullptr;
  for (Canvas* canvas : ActiveCanvases()) {
    const float scale = canvas->ScaleFactor(w, h);
    const CanvasRect root{{0.0f, 0.0f}, {w / scale, h / scale}};
    auto fn = [&](GameObject& o, const CanvasRect& r) {
      // Each later match replaces the earlier one; the walk runs back to front, so the last is the
      // topmost.
      if (TakesPresses(o) && Contains(ToScreen(r, scale, h), screen)) top = &o;
    };
    Walk(canvas->gameObject(), root, fn);
  }
  return top;
}

bool UiSystem::ScreenRectOf(GameObject& element, ScreenRect& out) const {
  const int w = Application::screenWidth(), h = Application::screenHeight();
  Canvas* canvas = element.GetComponentInParent<Canvas>();
  if (!canvas || !element.activeInHierarchy()) return false;
  const float scale = canvas->ScaleFactor(w, h);
  // Resolve from the canvas down the chain of parents.
  std::vector<GameObject*> chain;
  // Collected from the element upwards, then resolved in reverse, since each rectangle needs its
  // parent's first.
  for (Transform* t = &element.transform(); t; t = t->parent()) {
    chain.push_back(&t->gameObject());
    if (&t->gameObject() == &canvas->gameObject()) break;
  }
  CanvasRect rect{{0.0f, 0.0f}, {w / scale, h / scale}};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (*it == &canvas->gameObject()) continue;
    if (auto* rt = (*it)->GetComponent<RectTransform>()) rect = rt->Resolve(rect);
  }
  out = ToScreen(rect, scale, h);
  return true;
}

float UiSystem::ScaleOf(const GameObject& element) const {
  Canvas* canvas = element.GetComponentInParent<Canvas>();
  return canvas ? canvas->ScaleFactor(Application::screenWidth(), Application::screenHeight()) : 1.0f;
}

bool UiSystem::pointerOverUi() const { return HitTest(Engine::Get().input().MousePosition()) != nullptr; }

void UiSystem::Deliver(const PointerEvent& e) {
  Engine& engine = Engine::Get();
  switch (e.phase) {
    case PointerPhase::Down: {
      // A press selects the button it lands on and deselects anything else, wherever it lands.
      selected_ = ObjRef();
      if (GameObject* hit = HitTest(e.position)) {
        GameObject* owner = nullptr;
        if (PointerHandler(*hit, &owner)) {
          // Stored under the handler's object, not the element hit, so that the release can be
          // compared with the same owner.
          pressedUi_[e.id] = ObjRef(owner);
          if (owner->GetComponent<Button>()) selected_ = ObjRef(owner);
          engine.SendToComponents(*owner, [&](Component& c) { c.OnUiPointerDown(e); });
        }
      }
      // UI drawn over the world does not stop the world press.
      if (PhysicsSystem* physics = engine.physics()) {
        if (GameObject* picked = physics->PickAt(e.position)) {
          pressedWorld_[e.id] = ObjRef(picked);
          engine.SendToComponents(*picked, [](Component& c) { c.OnPointerDown(); });
        }
      }
      break;
    }
    case PointerPhase::Move: {
      auto it = pressedUi_.find(e.id);
      if (it != pressedUi_.end()) {
        // The drag follows the pressed object even after the pointer has left its rectangle.
        if (GameObject* o = it->second.get()) engine.SendToComponents(*o, [&](Component& c) { c.OnUiDrag(e); });
      }
      break;
    }
    case PointerPhase::Up: {
      if (auto it = pressedUi_.find(e.id); it != pressedUi_.end()) {
        // Copied before the erase, which invalidates the iterator; the entry is gone before any
        // handler runs.
        ObjRef ref = it->second;
        pressedUi_.erase(it);
        if (GameObject* o = ref.get()) {
          engine.SendToComponents(*o, [&](Component& c) { c.OnUiPointerUp(e); });
          // Tested after OnUiPointerUp, so changes made by those handlers count. The click needs
          // the release to resolve to the object that was pressed; sliding off the button cancels
          // it.
          GameObject* over = HitTest(e.position);
          GameObject* overOwner = nullptr;
          if (over) PointerHandler(*over, &overOwner);
          if (Button* b = o->GetComponent<Button>(); b && overOwner == o && o->activeInHierarchy()) b->Click();
        }
      }
      if (auto it = pressedWorld_.find(e.id); it != pressedWorld_.end()) {
        ObjRef ref = it->second;
        pressedWorld_.erase(it);
        GameObject* o = ref.get();
        // Sent wherever the pointer is released; an object that has become inactive gets no call,
        // but its entry is still cleared.
        if (o && o->activeInHierarchy()) engine.SendToComponents(*o, [](Component& c) { c.OnPointerUp(); });
      }
      break;
    }
  }
}

void UiSystem::RunGuiPass() {
  // Labels last for one pass, so a component must issue its own again each time.
  gui_.Clear();
  Engine::Get().ForEachActiveComponent([this](Component& c) { c.OnGUI(gui_); });
}

void UiSystem::Gather(RenderList& list) const {
  const int w = Application::screenWidth(), h = Application::screenHeight();
  for (Canvas* canvas : ActiveCanvases()) {
    const float scale = canvas->ScaleFactor(w, h);
    const CanvasRect root{{0.0f, 0.0f}, {w / scale, h / scale}};
    // Within one object the order is image, slider, text, so a label lies over its own background.
    auto fn = [&](GameObject& o, const CanvasRect& r) {
      const ScreenRect sr = ToScreen(r, scale, h);
      if (auto* img = o.GetComponent<Image>(); img && img->enabled()) {
        UiItem item{};
        item.kind = UiItem::Kind::Quad;
        item.quad = {sr, img->color, img->sprite};
        list.ui.push_back(item);
      }
      if (auto* s = o.GetComponent<Slider>(); s && s->enabled()) {
        UiItem bg{};
        bg.kind = UiItem::Kind::Quad;
        bg.quad = {sr, s->backgroundColor, {}};
        list.ui.push_back(bg);
        UiItem fill = bg;
        // The fill shrinks from the right: a bar 200 pixels wide at 0.25 gets a fill of 50.
        fill.quad = {{sr.x, sr.y, sr.width * s->normalized(), sr.height}, s->fillColor, {}};
        list.ui.push_back(fill);
      }
      if (auto* t = o.GetComponent<Text>(); t && t->enabled() && !t->text.empty()) {
        UiItem item{};
        item.kind = UiItem::Kind::Text;
        item.text = {sr, t->text, t->fontSize * scale, t->color, t->alignment};
        list.ui.push_back(item);
      }
    };
    Walk(canvas->gameObject(), root, fn);
  }
  // Label rectangles and font sizes are used as given, in pixels, without a canvas scale.
  for (const Gui::Entry& e : gui_.entries()) {
    UiItem item{};
    item.kind = UiItem::Kind::Text;
    item.text = {e.rect, e.text, e.fontSize, e.color, TextAlign::UpperLeft};
    list.ui.push_back(item);
  }
}

std::string Button::BindingError(const std::string& binding) {
  std::string why;
  BoundCall call;
  // An empty binding is valid. Click uses the same Bind, so both accept the same strings.
  if (binding.empty() || Engine::Get().registry().Bind(binding, call, &why)) return "";
  return why;
}

void Button::Click() {
  if (!interactable || onClick.empty()) return;
  Engine& engine = Engine::Get();
  BoundCall call;
  std::string why;
  if (!engine.registry().Bind(onClick, call, &why)) {
    log::Line("Button \"" + gameObject().name + "\": " + why);
    return;
  }
  const std::string_view className = call.cls->name;
  // Takes the first component with exactly this type name; a disabled one also counts.
  auto onObject = [&](GameObject* o) -> Component* {
    if (!o) return nullptr;
    for (const auto& c : o->components()) {
      if (!c->removed() && c->typeName() == className) return c.get();
    }
    return nullptr;
  };
  // A target without the class is no error; the search goes on with this object and its parents.
  Component* receiver = onObject(target.get());
  for (Transform* t = &transform(); !receiver && t; t = t->parent()) receiver = onObject(&t->gameObject());
  if (!receiver) {
    for (Scene* s : {&engine.activeScene(), &engine.persistentScene()}) {
      for (const auto& o : s->objects()) {
        // Leaves only the inner loop; for the next scene the same test stops at its first object,
        // so a receiver in the active scene is kept.
        if (receiver) break;
        if (o && !o->destroyed()) receiver = onObject(o.get());
      }
    }
  }
  if (!receiver) {
    log::Line("Button \"" + gameObject().name + "\": no \"" + std::string(className) + "\" to call " + onClick);
    return;
  }
  call.Invoke(*receiver);
}

}  // namespace engine
