#pragma once
// Component classes by name, with their editor fields and button methods declared once.
//   struct Door : Component {
//     bool Lock = false;
//     static void Describe(ClassBuilder<Door>& c) { c.Field("Lock", &Door::Lock).Method("Open", &Door::Open); }
//   };
//   registry.Register<Door>("Door");
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/scene_io/FieldCodec.h"

namespace engine {

struct FieldInfo {
  std::string name;
  // Reads the JSON value into the component's field; false (with ctx.error set) on a wrong type.
  std::function<bool(Component&, const nlohmann::json&, const std::string& path, LoadContext&)> apply;
};

struct ClassInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::map<std::string, std::function<void(Component&)>, std::less<>> methods;

  const FieldInfo* FindField(std::string_view field) const;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // `member` may belong to a base class of T, so a family of classes can share its fields.
  template <class M, class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& Field(std::string name, M B::*member) {
    info_.fields.push_back({std::move(name), [member](Component& c, const nlohmann::json& j, const std::string& path,
                                                      LoadContext& ctx) {
                              return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, path, ctx);
                            }});
    return *this;
  }

  // A field stored as an enum, written in files as one of the given words.
  template <class E>
  ClassBuilder& Enum(std::string name, E T::*member, std::vector<std::pair<std::string, E>> words) {
    info_.fields.push_back({std::move(name), [member, words](Component& c, const nlohmann::json& j,
                                                             const std::string& path, LoadContext& ctx) {
                              if (j.is_string()) {
                                for (const auto& [word, value] : words) {
                                  if (j.get<std::string>() == word) {
                                    static_cast<T&>(c).*member = value;
                                    return true;
                                  }
                                }
                              }
                              std::string all;
                              for (const auto& w : words) all += (all.empty() ? "" : ", ") + w.first;
                              return ctx.Fail(path, "expected one of: " + all);
                            }});
    return *this;
  }

  ClassBuilder& Method(std::string name, void (T::*fn)()) {
    info_.methods[std::move(name)] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <class T>
concept Describable = requires(ClassBuilder<T>& b) { T::Describe(b); };

class Registry {
 public:
  template <class T>
  ClassBuilder<T> Register(std::string name) {
    auto& info = classes_.emplace_back();
    info.name = std::move(name);
    info.create = [] { return std::make_unique<T>(); };
    byName_[info.name] = &info;
    byType_[std::type_index(typeid(T))] = &info;
    ClassBuilder<T> builder(info);
    if constexpr (Describable<T>) T::Describe(builder);
    return builder;
  }

  const ClassInfo* Find(std::string_view name) const;
  const ClassInfo* FindOf(const Component& c) const;
  // Creates a registered component by class name (null when unknown).
  std::unique_ptr<Component> Create(std::string_view name) const;
  // "Class.Method" → the method, or null; className receives the class part. Used by buttons.
  const std::function<void(Component&)>* FindMethod(std::string_view binding, std::string_view* className) const;
  const std::deque<ClassInfo>& classes() const { return classes_; }

 private:
  std::deque<ClassInfo> classes_;  // deque: infos never move, names are viewed by components
  std::unordered_map<std::string, ClassInfo*> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

}  // namespace engine
