#include "engine/scene_io/SceneReader.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene_io/Registry.h"
#include "engine/scene_io/Resources.h"

namespace engine {

using nlohmann::json;

namespace {
constexpr int kMaxPrefabDepth = 16;  // a prefab that includes itself stops here with an error
constexpr int kMaxNesting = 200;     // objects within objects, children and prefabs alike; deeper is a broken file
// Placement bounds: far past any level we build, and small enough that the navmesh bake and physics
// never see sizes that overflow their grids.
constexpr float kMaxPosition = 10000.0f;  // metres from the parent, each axis
constexpr float kMaxScale = 10000.0f;     // times, each axis, either sign
constexpr float kMaxDegrees = 36000.0f;   // a hundred turns, each axis, either sign

bool Within(const Vec3& v, float limit) {
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(v[i]) || std::fabs(v[i]) > limit) return false;
  return true;
}
}  // namespace

SceneReader::SceneReader(Resources& resources, Scene& scene, std::string file) : resources_(resources), scene_(scene) {
  ctx_.file = std::move(file);
  loadFile_ = ctx_.file;
}

bool SceneReader::ReadScene(const json& doc, std::vector<GameObject*>& created) {
  if (!doc.is_object()) return ctx_.Fail("", "expected an object with \"objects\"");
  for (const auto& [key, value] : doc.items()) {
    if (key != "objects") return ctx_.Fail("/" + key, "unknown key");
  }
  const auto it = doc.find("objects");
  if (it == doc.end() || !it->is_array()) return ctx_.Fail("/objects", "expected a list of objects");
  const size_t first = created.size();
  for (size_t i = 0; i < it->size(); ++i) {
    if (!ReadObject((*it)[i], "/objects/" + std::to_string(i), nullptr, created, 0)) {
      Abandon(created);
      return false;
    }
  }
  std::vector<GameObject*> mine(created.begin() + first, created.end());
  if (!ResolveRefs(mine)) {
    Abandon(created);
    return false;
  }
  return true;
}

GameObject* SceneReader::ReadRoot(const json& doc, std::vector<GameObject*>& created) {
  const size_t first = created.size();
  GameObject* root = ReadObject(doc, "", nullptr, created, 0);
  if (!root) {
    Abandon(created);
    return nullptr;
  }
  std::vector<GameObject*> mine(created.begin() + first, created.end());
  if (!ResolveRefs(mine)) {
    Abandon(created);
    return nullptr;
  }
  return root;
}

void SceneReader::Abandon(std::vector<GameObject*>& created) {
  // Never woken, so no hook runs: marking them dead is enough for the scene to drop them.
  for (GameObject* o : created) Engine::Get().DestroyImmediate(o);
  created.clear();
}

GameObject* SceneReader::ReadObject(const json& j, const std::string& path, Transform* parent,
                                    std::vector<GameObject*>& created, int depth) {
  if (!j.is_object()) {
    ctx_.Fail(path, "expected an object");
    return nullptr;
  }
  if (depth > kMaxPrefabDepth) {
    ctx_.Fail(path, "prefabs nested too deep (does a prefab include itself?)");
    return nullptr;
  }
  // Each level is a few stack frames: a file nested without end must fail here, not overflow the stack.
  if (nesting_ >= kMaxNesting) {
    ctx_.Fail(path, "objects nested more than " + std::to_string(kMaxNesting) + " levels deep");
    return nullptr;
  }
  ++nesting_;
  struct Leave {
    int& nesting;
    ~Leave() { --nesting; }
  } leave{nesting_};
  GameObject* o = nullptr;
  if (auto p = j.find("prefab"); p != j.end()) {
    if (!p->is_string() || !IsSafeResourcePath(p->get<std::string>())) {
      ctx_.Fail(path + "/prefab", "expected a resource path");
      return nullptr;
    }
    const std::string prefab = p->get<std::string>();
    std::string err;
    auto doc = resources_.LoadJson("resources/" + prefab + ".json", &err);
    if (!doc) {
      ctx_.Fail(path + "/prefab", err);
      return nullptr;
    }
    // Read the prefab with its own file name in errors, then come back to ours for the overrides.
    const std::string outer = ctx_.file;
    ctx_.file = resources_.assetsDir() + "/resources/" + prefab + ".json";
    o = ReadObject(*doc, "", parent, created, depth + 1);
    if (!o) return nullptr;
    ctx_.file = outer;
    o->resourcePath = prefab;
  } else {
    // A prefab that fans out into copies of itself multiplies without end; stop it before it eats the memory.
    if (made_ >= Resources::kMaxObjectsPerLoad) {
      ctx_.Fail(path, "more than " + std::to_string(Resources::kMaxObjectsPerLoad) + " objects in one load of " +
                          loadFile_ + " (does a prefab multiply itself?)");
      return nullptr;
    }
    ++made_;
    o = Engine::Get().CreateObjectIn(scene_, "GameObject", parent);
    o->constructing_ = true;
    created.push_back(o);
  }
  return ApplyObject(*o, j, path, created, depth) ? o : nullptr;
}

bool SceneReader::ApplyObject(GameObject& o, const json& j, const std::string& path, std::vector<GameObject*>& created,
                              int depth) {
  for (const auto& [key, value] : j.items()) {
    const std::string at = path + "/" + key;
    if (key == "prefab") continue;
    if (key == "name") {
      if (!FieldCodec<std::string>::Read(value, o.name, at, ctx_)) return false;
    } else if (key == "tag") {
      if (!FieldCodec<std::string>::Read(value, o.tag, at, ctx_)) return false;
    } else if (key == "active") {
      bool active = true;
      if (!FieldCodec<bool>::Read(value, active, at, ctx_)) return false;
      o.active_ = active;
    } else if (key == "position") {
      Vec3 p;
      if (!FieldCodec<Vec3>::Read(value, p, at, ctx_)) return false;
      if (!Within(p, kMaxPosition)) return ctx_.Fail(at, "out of range: each number must be within ±10000 (metres)");
      o.transform().SetLocalPosition(p);
    } else if (key == "rotation") {
      Vec3 r;
      if (!FieldCodec<Vec3>::Read(value, r, at, ctx_)) return false;
      if (!Within(r, kMaxDegrees)) return ctx_.Fail(at, "out of range: each number must be within ±36000 (degrees)");
      o.transform().SetLocalEulerAngles(r);
    } else if (key == "scale") {
      Vec3 s;
      if (!FieldCodec<Vec3>::Read(value, s, at, ctx_)) return false;
      if (!Within(s, kMaxScale)) return ctx_.Fail(at, "out of range: each number must be within ±10000");
      o.transform().SetLocalScale(s);
    } else if (key == "components") {
      if (!value.is_array()) return ctx_.Fail(at, "expected a list of components");
      // What the prefab brought may each be overridden once; the rest of the list adds components.
      std::vector<Component*> fromPrefab;
      for (const auto& existing : o.components()) fromPrefab.push_back(existing.get());
      for (size_t i = 0; i < value.size(); ++i) {
        if (!ApplyComponent(o, value[i], at + "/" + std::to_string(i), fromPrefab)) return false;
      }
    } else if (key == "children") {
      if (!value.is_array()) return ctx_.Fail(at, "expected a list of objects");
      for (size_t i = 0; i < value.size(); ++i) {
        if (!ReadObject(value[i], at + "/" + std::to_string(i), &o.transform(), created, depth)) return false;
      }
    } else {
      return ctx_.Fail(at, "unknown key (object keys: name, tag, active, position, rotation, scale, prefab, "
                           "components, children)");
    }
  }
  return true;
}

bool SceneReader::ApplyComponent(GameObject& o, const json& j, const std::string& path,
                                 std::vector<Component*>& fromPrefab) {
  if (!j.is_object()) return ctx_.Fail(path, "expected a component object");
  const auto t = j.find("type");
  if (t == j.end() || !t->is_string()) return ctx_.Fail(path + "/type", "expected the component's class name");
  const std::string type = t->get<std::string>();
  const ClassInfo* info = Engine::Get().registry().Find(type);
  if (!info) return ctx_.Fail(path + "/type", "unknown component class \"" + type + "\"");
  // The prefab's first not yet overridden component of the same class takes the overrides; otherwise a new
  // one is added, so an object may carry two colliders (a solid one and a trigger).
  Component* c = nullptr;
  for (auto it = fromPrefab.begin(); it != fromPrefab.end(); ++it) {
    if ((*it)->typeName() == info->name) {
      c = *it;
      fromPrefab.erase(it);
      break;
    }
  }
  if (!c) c = o.AddComponent(info->create(), info->name);
  for (const auto& [key, value] : j.items()) {
    const std::string at = path + "/" + key;
    if (key == "type") continue;
    if (key == "enabled") {
      bool on = true;
      if (!FieldCodec<bool>::Read(value, on, at, ctx_)) return false;
      c->SetEnabled(on);
      continue;
    }
    const FieldInfo* f = info->FindField(key);
    if (!f) return ctx_.Fail(at, "\"" + type + "\" has no field \"" + key + "\"");
    if (!f->apply(*c, value, at, ctx_)) return false;
  }
  return true;
}

bool SceneReader::ResolveRefs(const std::vector<GameObject*>& created) {
  for (const PendingRef& ref : ctx_.refs) {
    GameObject* target = nullptr;
    for (GameObject* o : created) {
      if (!o->destroyed() && o->name == ref.objectName) {
        target = o;
        break;
      }
    }
    if (!target) target = scene_.FindAny(ref.objectName);
    if (!target) target = Engine::Get().persistentScene().FindAny(ref.objectName);
    if (!target) {
      // A dangling name is the scene's fault, not fatal: the behaviour logs it when it needs the object.
      log::Line(ctx_.file + ": " + ref.path + ": no object named \"" + ref.objectName + "\"");
      continue;
    }
    if (!ref.assign(target)) {
      return ctx_.Fail(ref.path, "object \"" + ref.objectName + "\" lacks the component this field needs");
    }
  }
  ctx_.refs.clear();
  return true;
}

}  // namespace engine
