#include "engine/scene_io/Registry.h"

#include <cmath>
#include <cstdio>

namespace engine {

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields) {
    if (f.name == field) return &f;
  }
  return nullptr;
}

const ClassInfo* Registry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::FindOf(const Component& c) const {
  auto it = byType_.find(std::type_index(typeid(c)));
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> Registry::Create(std::string_view name) const {
  const ClassInfo* info = Find(name);
  return info ? info->create() : nullptr;
}

const std::function<void(Component&)>* Registry::FindMethod(std::string_view binding,
                                                            std::string_view* className) const {
  const size_t dot = binding.find('.');
  if (dot == std::string_view::npos) return nullptr;
  const ClassInfo* info = Find(binding.substr(0, dot));
  if (!info) return nullptr;
  auto it = info->methods.find(binding.substr(dot + 1));
  if (it == info->methods.end()) return nullptr;
  if (className) *className = info->name;
  return &it->second;
}

bool ReadFloats(const nlohmann::json& j, float* out, int count, const std::string& path, LoadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != count) {
    return ctx.Fail(path, "expected a list of " + std::to_string(count) + " numbers");
  }
  for (int i = 0; i < count; ++i) {
    if (!j[i].is_number()) return ctx.Fail(path + "/" + std::to_string(i), "expected a number");
    out[i] = j[i].get<float>();
    if (!std::isfinite(out[i])) return ctx.Fail(path + "/" + std::to_string(i), "number too large");
  }
  return true;
}

bool FieldCodec<Vec4>::Read(const nlohmann::json& j, Vec4& out, const std::string& path, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    const bool ok6 = s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3;
    const bool ok8 = s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
    if (!ok6 && !ok8) return ctx.Fail(path, "expected a colour like \"#rrggbb\"");
    out = Vec4(r, g, b, a) / 255.0f;
    return true;
  }
  if (j.is_array() && j.size() == 3) {
    out.a = 1.0f;
    return ReadFloats(j, &out.x, 3, path, ctx);
  }
  return ReadFloats(j, &out.x, 4, path, ctx);
}

}  // namespace engine
