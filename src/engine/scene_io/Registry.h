#pragma once
// Component classes by name, with their editor fields and button methods declared once.
//   struct Door : Component {
//     bool Lock = false;
//     static void Describe(ClassBuilder<Door>& c) { c.Field("Lock", &Door::Lock).Method("Open", &Door::Open); }
//   };
//   registry.Register<Door>("Door");
// A button method takes nothing or one int, float or string, given as a constant in its binding
// ("Loader.LoadScene(1)", see MethodBinding.h).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/scene_io/FieldCodec.h"
#include "engine/scene_io/MethodBinding.h"

namespace engine {

struct FieldInfo {
  std::string name;
  // Reads the JSON value into the component's field; false (with ctx.error set) on a wrong type.
  std::function<bool(Component&, const nlohmann::json&, const std::string& path, LoadContext&)> apply;
};

// The argument a bound method is called with, already of its parameter's type.
using MethodValue = std::variant<std::monostate, int, float, std::string>;

struct MethodInfo {
  ArgKind param = ArgKind::None;  // Int, Float or Text: the one parameter's type
  std::function<void(Component&, const MethodValue&)> call;
};

struct ClassInfo;

// A binding checked against the registry: the class, its method and the argument to pass.
struct BoundCall {
  const ClassInfo* cls = nullptr;
  const MethodInfo* method = nullptr;
  MethodValue value;

  void Invoke(Component& c) const { method->call(c, value); }
};

struct ClassInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::map<std::string, MethodInfo, std::less<>> methods;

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

  // A field whose value must also pass `check` (it returns "" when the value is fine, else what is wrong).
  template <class M>
  ClassBuilder& Field(std::string name, M T::*member, std::string (*check)(const M&)) {
    info_.fields.push_back({std::move(name), [member, check](Component& c, const nlohmann::json& j,
                                                             const std::string& path, LoadContext& ctx) {
                              M& field = static_cast<T&>(c).*member;
                              if (!FieldCodec<M>::Read(j, field, path, ctx)) return false;
                              const std::string wrong = check(field);
                              return wrong.empty() || ctx.Fail(path, wrong);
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
    info_.methods[std::move(name)] = {ArgKind::None,
                                      [fn](Component& c, const MethodValue&) { (static_cast<T&>(c).*fn)(); }};
    return *this;
  }
  ClassBuilder& Method(std::string name, void (T::*fn)(int)) { return Add<int>(std::move(name), ArgKind::Int, fn); }
  ClassBuilder& Method(std::string name, void (T::*fn)(float)) { return Add<float>(std::move(name), ArgKind::Float, fn); }
  ClassBuilder& Method(std::string name, void (T::*fn)(const std::string&)) {
    return Add<std::string>(std::move(name), ArgKind::Text, fn);
  }
  ClassBuilder& Method(std::string name, void (T::*fn)(std::string)) {
    return Add<std::string>(std::move(name), ArgKind::Text, fn);
  }

 private:
  template <class A, class Fn>
  ClassBuilder& Add(std::string name, ArgKind kind, Fn fn) {
    info_.methods[std::move(name)] = {kind, [fn](Component& c, const MethodValue& v) {
                                        (static_cast<T&>(c).*fn)(std::get<A>(v));
                                      }};
    return *this;
  }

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
  // A button's binding ("Class.Method" or "Class.Method(argument)") → the call it makes; false, with
  // *why naming what is wrong, for an unknown class or method or an argument that does not fit.
  bool Bind(std::string_view binding, BoundCall& out, std::string* why) const;
  const std::deque<ClassInfo>& classes() const { return classes_; }

 private:
  std::deque<ClassInfo> classes_;  // deque: infos never move, names are viewed by components
  std::unordered_map<std::string, ClassInfo*> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

}  // namespace engine
