/*
 * Runs the game frame by frame and owns the scenes, routines and subsystems that take part.
 * RunFrame sets the order of the passes; Destroy and the scene load requests only queue work,
 * which is carried out after rendering. Built objects go through FinishCreation and then
 * RunStarts, and leave through DestroyTree. Flags on objects and components (awake_, started_,
 * enableNotified_, destroyed_, dead_) record how far each has come, and the passes read them to
 * decide which hooks are due. Engine::Get works from construction until the end of the destructor.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavRuntime.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/render/RenderList.h"
#include "engine/scene_io/Registry.h"
#include "engine/scene_io/Resources.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Engine* g_engine = nullptr;
constexpr int kMaxFixedStepsPerFrame = 16;  // past this a stalled frame drops physics time instead of spiralling

std::filesystem::path DataFolderOf(const EngineConfig& config) {
  return config.dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(config.dataDir);
}

}  // namespace

std::string DefaultProbeUrl() {
  // A variable that is set but empty counts as unset.
  const char* url = std::getenv("TARNWICK_PROBE_URL");
  return url != nullptr && url[0] != '\0' ? url : "http://connectivitycheck.gstatic.com/generate_204";
}

// The initialisers read config_, not the moved-from parameter, so config_ must stay declared ahead
// of the members built from it. The unnamed scene with index -1 gives active_ a valid target
// before the first load.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      registry_(std::make_unique<Registry>()),
      resources_(std::make_unique<Resources>(config_.assetsDir)),
      ui_(std::make_unique<UiSystem>()),
      web_(std::make_unique<WebRequests>()),
      saves_(std::make_unique<SaveStore>(DataFolderOf(config_) / kSaveStoreFolder)),
      renderList_(std::make_unique<RenderList>()),
      nullAudio_(std::make_unique<AudioDevice>()),
      active_(std::make_unique<Scene>("", -1)) {
  assert(!g_engine && "one engine at a time");
  g_engine = this;
  audio_ = nullAudio_.get();
  Time::Reset();
  Application::SetScreenSize(config_.screenWidth, config_.screenHeight);
  RegisterEngineComponents(*registry_);
  SetPhysics(std::make_unique<PhysicsRuntime>());
  SetNav(std::make_unique<NavRuntime>());
  buildScenes_ = resources_->BuildSceneList();
}

Engine::~Engine() {
  // Only roots are passed on, because DestroyTree reaches the children itself. Hooks run while the
  // subsystems and g_engine still exist, so OnDisable and OnDestroy can call Engine::Get().
  for (auto& o : active_->objects()) {
    if (o && !o->destroyed() && !o->transform().parent()) DestroyTree(*o);
  }
  for (auto& o : persistent_.objects()) {
    if (o && !o->destroyed() && !o->transform().parent()) DestroyTree(*o);
  }
  routines_.clear();
  active_.reset();
  physics_.reset();
  nav_.reset();
  g_engine = nullptr;
}

Engine& Engine::Get() {
  assert(g_engine && "no engine");
  return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

void Engine::SetPhysics(std::unique_ptr<PhysicsSystem> physics) { physics_ = std::move(physics); }
void Engine::SetNav(std::unique_ptr<NavSystem> nav) { nav_ = std::move(nav); }
// The device is borrowed, not owned. Null falls back to the built-in one, so audio() has something
// to return.
void Engine::SetAudioDevice(AudioDevice* device) { audio_ = device ? device : nullAudio_.get(); }
AudioDevice& Engine::audio() { return *audio_; }
void Engine::AddListener(EngineListener* l) { listeners_.push_back(l); }
void Engine::RemoveListener(EngineListener* l) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

// --- scenes -----------------------------------------------------------------------------------

void Engine::LoadScene(const std::string& name) { pendingLoad_ = name; }

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncLoad>();
  // With three build scenes, indices 0 to 2 are valid; -1 or 3 returns an operation that is
  // already done, so a caller waiting on isDone does not hang.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
    log::Line("LoadSceneAsync: no scene at build index " + std::to_string(buildIndex));
    op->isDone = true;
    return op;
  }
  op->sceneName = buildScenes_[buildIndex];
  pendingAsync_ = op;
  return op;
}

bool Engine::LoadSceneNow(const std::string& name) {
  auto scene = std::make_unique<Scene>(name, resources_->BuildIndexOf(name));
  std::string error;
  std::vector<GameObject*> created;
  // Build into the new scene first: a bad file leaves the running scene alone.
  if (!resources_->BuildScene(name, *scene, created, &error)) {
    log::Line(error);
    // These objects were never woken, so they are marked dead without any hooks.
    for (auto& o : scene->objects()) {
      if (o) o->dead_ = true;
    }
    return false;
  }
  // The old scene gets its OnDisable and OnDestroy here, before any Awake of the new one. The
  // systems and listeners below see the scene only after its creation hooks have run.
  ReplaceScene(std::move(scene));
  FinishCreation(created);
  if (physics_) physics_->OnSceneLoaded(*active_);
  if (nav_) nav_->OnSceneLoaded(*active_);
  for (EngineListener* l : listeners_) l->OnSceneLoaded(*active_);
  return true;
}

void Engine::ReplaceScene(std::unique_ptr<Scene> scene) {
  for (auto& o : active_->objects()) {
    if (o && !o->destroyed() && !o->transform().parent()) DestroyTree(*o);
  }
  active_->Compact();
  active_ = std::move(scene);
}

void Engine::RunPendingLoad() {
  if (pendingAsync_) {
    auto op = pendingAsync_;
    op->progress = 0.9f;
    // Without permission to activate, the operation stays pending at 0.9 and is looked at again
    // next frame, while a load by name can still go ahead below.
    if (op->allowSceneActivation) {
      // Both requests are cleared before loading, so a load requested from an Awake in the new
      // scene stays queued for a later frame.
      pendingAsync_.reset();
      pendingLoad_.clear();
      LoadSceneNow(op->sceneName);
      op->progress = 1.0f;
      op->isDone = true;
      return;
    }
  }
  if (pendingLoad_.empty()) return;
  const std::string name = std::exchange(pendingLoad_, {});
  LoadSceneNow(name);
}

// --- objects ----------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  return CreateObjectIn(parent ? *parent->gameObject().scene() : *active_, std::move(name), parent);
}

GameObject* Engine::CreateObjectIn(Scene& scene, std::string name, Transform* parent) {
  auto obj = std::make_shared<GameObject>(std::move(name));
  obj->createdFrame_ = frame_;
  GameObject* raw = obj.get();
  // A parent's scene wins over the scene argument, which keeps a subtree within one scene.
  Scene* target = parent ? parent->gameObject().scene() : &scene;
  target->Adopt(std::move(obj));
  if (parent) raw->transform().SetParent(parent, false);
  return raw;
}

GameObject* Engine::Instantiate(std::string_view resourcePath) {
  std::vector<GameObject*> created;
  std::string error;
  GameObject* root = resources_->InstantiatePrefab(resourcePath, *active_, created, &error);
  if (!root) {
    log::Line(error);
    return nullptr;
  }
  // Set before the creation hooks, so Awake can already read it.
  root->resourcePath = std::string(resourcePath);
  FinishCreation(created);
  for (EngineListener* l : listeners_) l->OnInstantiated(resourcePath, *root);
  return root;
}

void Engine::FinishCreation(const std::vector<GameObject*>& created) {
  // All objects leave construction before any Awake runs, so a hook that activates or extends a
  // later object in the list gets the normal notifications.
  for (GameObject* o : created) {
    o->constructing_ = false;
    o->createdFrame_ = frame_;
  }
  for (GameObject* o : created) {
    if (o->dead_) continue;
    // Sampled before Awake on purpose. If Awake activates its own object, NotifyActivation has
    // already sent OnEnable, and the old value stops a second one here.
    const bool active = o->activeInHierarchy();
    // Indexed, since Awake may add components and grow the vector; those woke in AddComponent and
    // are skipped by the awake_ test.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awake_ || c->destroyed_) continue;
      c->awake_ = true;
      c->Awake();
      if (active && c->enabled_ && !c->destroyed_ && !o->dead_ && o->activeInHierarchy()) {
        c->enableNotified_ = true;
        c->OnEnable();
      }
    }
  }
}

void Engine::Destroy(GameObject* object) {
  // A repeated request is ignored through pendingDestroy_. DestroyImmediate does not look at that
  // flag, so it can overtake a queued request, which then finds the object gone or dead.
  if (!object || object->dead_ || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  pendingDestroy_.emplace_back(object);
}

void Engine::DestroyImmediate(GameObject* object) {
  if (!object || object->dead_) return;
  DestroyTree(*object);
}

void Engine::DestroyTree(GameObject& object) {
  if (object.dead_) return;
  // Copied because each destroyed child detaches itself from this parent. Children go first, so a
  // parent's OnDestroy runs after theirs.
  const std::vector<Transform*> kids = object.transform().children();
  for (Transform* k : kids) DestroyTree(k->gameObject());
  for (auto& c : object.components_) {
    if (c->destroyed_) continue;
    if (!c->awake_) {
      c->destroyed_ = true;  // never woken: no hooks owed
      continue;
    }
    if (c->enableNotified_) {
      c->enableNotified_ = false;
      c->OnDisable();
    }
    // Set before OnDestroy, so a SetEnabled or StartRoutine call from that hook does nothing.
    c->destroyed_ = true;
    c->OnDestroy();
  }
  for (EngineListener* l : listeners_) l->OnObjectDestroyed(object);
  object.dead_ = true;
  object.transform().SetParent(nullptr, true);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object || object->dead_) return;
  // Detached first, keeping its world placement apart from the old parent, which may be destroyed
  // with its scene.
  object->transform().SetParent(nullptr, true);
  Scene* from = object->scene();
  if (from == &persistent_) return;
  // Move the object and its subtree, keeping their creation order.
  std::vector<GameObject*> subtree;
  // Parents are collected before their children.
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    subtree.push_back(&o);
    for (Transform* k : o.transform().children()) collect(k->gameObject());
  };
  collect(*object);
  for (GameObject* o : subtree) {
    if (auto owned = from->Release(o)) persistent_.Adopt(std::move(owned));
  }
  from->Compact();
}

GameObject* Engine::Find(std::string_view name) const {
  // The active scene wins when both scenes hold the name.
  if (GameObject* o = active_->Find(name)) return o;
  return persistent_.Find(name);
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  if (GameObject* o = active_->FindWithTag(tag)) return o;
  return persistent_.FindWithTag(tag);
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  active_->FindAllWithTag(tag, out);
  persistent_.FindAllWithTag(tag, out);
  return out;
}

// --- routines ---------------------------------------------------------------------------------

void Engine::StartRoutine(Component& owner, Routine routine) {
  if (owner.destroyed_) return;
  // The first step runs at once; a routine that finishes in it never takes a slot.
  if (!routine.Step()) return;
  routines_.push_back({&owner, ObjRef(&owner.gameObject()), std::move(routine)});
}

void Engine::StopRoutines(const Component& owner) {
  for (auto& r : routines_) {
    // The slot is reset, not erased, because RunRoutines may be walking the vector by index. Its
    // sweep removes finished slots.
    if (r.owner == &owner) r.routine.Reset();
  }
}

void Engine::RunRoutines() {
  // The count is fixed up front, so routines started during this pass first resume next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    auto& slot = routines_[i];
    GameObject* o = slot.object.get();
    // The object is tested first: owner is a raw pointer and is only followed while the object
    // still exists.
    if (!o || slot.owner->destroyed_) {
      slot.routine.Reset();
      continue;
    }
    // Routines of an inactive object pause and keep their slot. Disabling just the component does
    // not pause them.
    if (!o->activeInHierarchy()) continue;
    // Step may start new routines, which can reallocate the vector: step a moved-out copy.
    Routine r = std::move(slot.routine);
    r.Step();
    routines_[i].routine = std::move(r);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineSlot& s) { return s.routine.done(); }),
                  routines_.end());
}

// --- the frame --------------------------------------------------------------------------------

void Engine::SendToComponents(GameObject& object, const std::function<void(Component&)>& call) {
  // Indexed, as the call may add components. It needs Awake but not Start, unlike
  // EachActiveComponent.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->destroyed_ || !c->enabled_ || !c->awake_) continue;
    call(*c);
    if (object.dead_) return;
  }
}

template <class F>
void Engine::EachActiveComponent(F&& call) {
  for (Scene* s : {active_.get(), &persistent_}) {
    const auto& objs = s->objects();
    // The size is read again on each turn because hooks may create objects. Those are reached in
    // the same walk but skipped, as they have not started.
    for (size_t i = 0; i < objs.size(); ++i) {
      GameObject* o = objs[i].get();
      if (!o || o->dead_ || !o->activeInHierarchy()) continue;
      for (size_t j = 0; j < o->components_.size(); ++j) {
        Component* c = o->components_[j].get();
        if (c->destroyed_ || !c->enabled_ || !c->started_) continue;
        call(*c);
        if (o->dead_) break;
      }
    }
  }
}

void Engine::ForEachActiveComponent(const std::function<void(Component&)>& call) { EachActiveComponent(call); }

void Engine::RunStarts() {
  for (Scene* s : {active_.get(), &persistent_}) {
    const auto& objs = s->objects();
    for (size_t i = 0; i < objs.size(); ++i) {
      GameObject* o = objs[i].get();
      // An object made in frame 5 starts in frame 6 at the earliest; one that is inactive then
      // waits until it is active.
      if (!o || o->dead_ || o->createdFrame_ >= frame_ || !o->activeInHierarchy()) continue;
      for (size_t j = 0; j < o->components_.size(); ++j) {
        Component* c = o->components_[j].get();
        if (c->started_ || c->destroyed_ || !c->enabled_ || !c->awake_) continue;
        c->started_ = true;
        c->Start();
        if (o->dead_) break;
      }
    }
  }
}

// Spends frame time in whole steps and carries the rest over: 2.5 steps' worth runs two and keeps
// half a step. A stall worth 20 steps runs 16 and drops the other 4.
void Engine::RunFixedSteps(float dt) {
  fixedAccumulator_ += dt;
  int steps = 0;
  // The tolerance lets a step run when float rounding leaves the sum just short of a full one.
  while (fixedAccumulator_ >= Time::kFixedStep - 1e-6f && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= Time::kFixedStep;
    ++steps;
    Time::SetInFixedStep(true);
    EachActiveComponent([](Component& c) { c.FixedUpdate(); });
    if (physics_) physics_->Step(Time::kFixedStep);
    Time::SetInFixedStep(false);
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0f;
}

void Engine::RunUpdates() {
  EachActiveComponent([](Component& c) { c.Update(); });
}

void Engine::Render() {
  // The GUI pass runs even without a render device.
  ui_->RunGuiPass();
  if (!renderDevice_) return;
  renderList_->Clear();
  GatherRenderList(*renderList_);
  renderDevice_->Draw(*renderList_);
}

void Engine::RunDestroys() {
  std::vector<ObjRef> pending;
  // Swapped out, so a Destroy called from a hook goes to the next frame's queue instead of growing
  // the list being walked.
  pending.swap(pendingDestroy_);
  for (ObjRef& r : pending) {
    if (GameObject* o = r.get()) DestroyTree(*o);
  }
  active_->Compact();
  persistent_.Compact();
}

void Engine::RunFrame(float dt) {
  inFrame_ = true;
  // Advanced before RunStarts, so objects made during the previous frame now qualify for Start.
  ++frame_;
  Time::BeginFrame(dt, frame_);
  for (const PointerEvent& e : input_.TakeEvents()) ui_->Deliver(e);
  RunStarts();
  RunFixedSteps(dt);
  RunUpdates();
  if (nav_) nav_->Update(dt);
  web_->Poll();
  RunRoutines();
  Render();
  RunDestroys();
  // Last, when no pass is walking the active scene that a load replaces.
  RunPendingLoad();
  inFrame_ = false;
}

}  // namespace engine
