#pragma once
// The running engine: scenes, the frame loop, creation and destruction, the frontends' devices.
// One engine exists at a time; game code reaches it through the free functions below.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Systems.h"
#include "engine/input/Input.h"

namespace engine {

class Registry;
class Resources;
class SaveStore;
class WebRequests;
class RenderDevice;
class AudioDevice;
class Gui;
class UiSystem;
struct RenderList;

// What a frontend or a test may want to hear about; every hook is optional.
class EngineListener {
 public:
  virtual ~EngineListener() = default;
  virtual void OnSceneLoaded(const Scene&) {}
  virtual void OnInstantiated(std::string_view /*resourcePath*/, GameObject&) {}
  virtual void OnObjectDestroyed(GameObject&) {}
  virtual void OnSoundPlayed(std::string_view /*resourcePath*/, std::string_view /*clip*/, Vec3 /*position*/) {}
};

// $TARNWICK_PROBE_URL, else a well-known address that answers plain HTTP with 204.
std::string DefaultProbeUrl();

struct EngineConfig {
  std::string assetsDir = TARNWICK_ASSETS_DIR;
  int screenWidth = 1920;
  int screenHeight = 1080;
  std::string dataDir;                      // empty: DefaultDataFolder()
  std::string probeUrl = DefaultProbeUrl(); // what the connectivity check fetches
  float probeTimeout = 10.0f;               // seconds a connectivity probe may take before it counts as offline
};

// An asynchronous scene load: progress stops at 0.9 until activation is allowed.
struct AsyncLoad {
  std::string sceneName;
  float progress = 0.0f;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  const EngineConfig& config() const { return config_; }
  Registry& registry() { return *registry_; }
  Resources& resources() { return *resources_; }
  Input& input() { return input_; }
  UiSystem& ui() { return *ui_; }
  WebRequests& web() { return *web_; }  // polled once a frame, before routines resume
  SaveStore& saves() { return *saves_; }  // rooted at <dataDir>/saves
  PhysicsSystem* physics() { return physics_.get(); }  // null until a physics system is installed
  void SetPhysics(std::unique_ptr<PhysicsSystem> physics);
  NavSystem* nav() { return nav_.get(); }
  void SetNav(std::unique_ptr<NavSystem> nav);

  void SetRenderDevice(RenderDevice* device) { renderDevice_ = device; }
  void SetAudioDevice(AudioDevice* device);
  AudioDevice& audio();
  void AddListener(EngineListener* listener);
  void RemoveListener(EngineListener* listener);
  const std::vector<EngineListener*>& listeners() const { return listeners_; }

  // Scenes. A load by name happens at the end of the current frame (or of the next one, outside a frame).
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return persistent_; }
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
  const std::vector<std::string>& buildScenes() const { return buildScenes_; }
  bool loadPending() const { return !pendingLoad_.empty(); }
  // Loads at once, outside the frame loop (start of a run, tests). Returns false on a bad file.
  bool LoadSceneNow(const std::string& name);

  // Objects.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);  // an empty object in the active scene
  GameObject* CreateObjectIn(Scene& scene, std::string name, Transform* parent);
  GameObject* Instantiate(std::string_view resourcePath);                   // null (and a log line) if missing
  void Destroy(GameObject* object);           // at the end of the frame
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject* object);
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponent() const;  // first enabled component of the type on an active object

  // Runs the creation hooks (Awake, OnEnable) of freshly built objects, parents first.
  void FinishCreation(const std::vector<GameObject*>& created);

  // Routines.
  void StartRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);

  // One frame of dt seconds, in the order the engine promises.
  void RunFrame(float dt);
  long long frame() const { return frame_; }
  RenderList& renderList() { return *renderList_; }

  // Hooks for the input router and trigger delivery.
  void SendToComponents(GameObject& object, const std::function<void(Component&)>& call);
  void ForEachActiveComponent(const std::function<void(Component&)>& call);

 private:
  // The walk behind ForEachActiveComponent, inlined for the per-frame passes.
  template <class F>
  void EachActiveComponent(F&& call);
  void RunStarts();
  void RunFixedSteps(float dt);
  void RunUpdates();
  void RunRoutines();
  void Render();
  void RunDestroys();
  void RunPendingLoad();
  void DestroyTree(GameObject& object);
  void ReplaceScene(std::unique_ptr<Scene> scene);

  EngineConfig config_;
  std::unique_ptr<Registry> registry_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<WebRequests> web_;
  std::unique_ptr<SaveStore> saves_;
  std::unique_ptr<PhysicsSystem> physics_;
  std::unique_ptr<NavSystem> nav_;
  std::unique_ptr<RenderList> renderList_;
  std::unique_ptr<AudioDevice> nullAudio_;
  AudioDevice* audio_ = nullptr;
  RenderDevice* renderDevice_ = nullptr;
  Input input_;
  std::vector<EngineListener*> listeners_;

  std::unique_ptr<Scene> active_;
  Scene persistent_{"DontDestroyOnLoad"};
  std::vector<std::string> buildScenes_;
  std::string pendingLoad_;
  std::shared_ptr<AsyncLoad> pendingAsync_;
  std::vector<ObjRef> pendingDestroy_;
  float fixedAccumulator_ = 0.0f;
  long long frame_ = 0;
  bool inFrame_ = false;

  struct RoutineSlot {
    Component* owner;
    ObjRef object;
    Routine routine;
  };
  std::vector<RoutineSlot> routines_;
};

template <class T>
T* Engine::FindComponent() const {
  for (const Scene* s : {active_.get(), &persistent_}) {
    for (const auto& o : s->objects()) {
      if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
      if (T* c = o->GetComponent<T>(); c && c->enabled()) return c;
    }
  }
  return nullptr;
}

// Registers the engine's own component classes (renderers, UI, audio, physics, navigation).
void RegisterEngineComponents(Registry& registry);
// Fills the frame's render list from the loaded scenes.
void GatherRenderList(RenderList& list);

// The short forms game code uses.
inline GameObject* Find(std::string_view name) { return Engine::Get().Find(name); }
inline GameObject* FindWithTag(std::string_view tag) { return Engine::Get().FindWithTag(tag); }
inline GameObject* Instantiate(std::string_view path) { return Engine::Get().Instantiate(path); }
inline void Destroy(GameObject* object) { Engine::Get().Destroy(object); }
inline void LoadScene(const std::string& name) { Engine::Get().LoadScene(name); }
inline Scene& ActiveScene() { return Engine::Get().activeScene(); }

}  // namespace engine
