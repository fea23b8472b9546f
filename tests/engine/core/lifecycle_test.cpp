// The engine's promises about when hooks run, what Find sees and when destroys and loads happen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene_io/Registry.h"

using namespace engine;

namespace {

// Shared log of hook calls in the order they ran. It is global, so it outlives a test and the
// fixture clears it in SetUp.
std::vector<std::string> g_calls;

// Logs each hook as id, a dot and the hook's name. The id is read when the hook runs, so a Probe
// whose id isn't set yet logs ".Awake".
struct Probe : Component {
  std::string id;
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void Update() override { g_calls.push_back(id + ".Update"); }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
  static void Describe(ClassBuilder<Probe>& c) { c.Field("id", &Probe::id); }
};

// Creates a child object in its first Update, to see when that child starts.
struct Spawner : Component {
  void Update() override {
    // Update runs every frame. Without this guard each frame would add another child.
    if (done) return;
    done = true;
    GameObject* o = Engine::Get().CreateObject("spawned");
    auto* p = o->AddComponent<Probe>();
    // Awake and OnEnable have already run inside AddComponent with an empty id, so the new id
    // shows from Start onwards.
    p->id = "s";
  }
  bool done = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    // The types must be registered before Build, because the scene text names components by these
    // strings.
    t.engine().registry().Register<Probe>("Probe");
    t.engine().registry().Register<Spawner>("Spawner");
  }
  testing_support::TestEngine t;
};

TEST_F(LifecycleTest, StartsInFileOrderBeforeAnyUpdate) {
  t.Build(R"({"objects":[
    {"name":"a","components":[{"type":"Probe","id":"a"}],
     "children":[{"name":"a1","components":[{"type":"Probe","id":"a1"}]}]},
    {"name":"b","components":[{"type":"Probe","id":"b"}]}]})");
  // Each object gets Awake and OnEnable as a pair before the next object's turn, and a parent
  // comes before its child: a, a1, b.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable", "b.Awake",
                                               "b.OnEnable"}));
  g_calls.clear();
  t.Frames(1);
  // Every Start runs before the first Update, so an Update may rely on what another object's Start
  // has set up.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a1.Start", "b.Start", "a.Update", "a1.Update", "b.Update"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameStartsOnTheNext) {
  t.Build(R"({"name":"spawner","components":[{"type":"Spawner"}]})");
  t.Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{".Awake", ".OnEnable"}));  // hooks run inside AddComponent
  t.Find("spawned")->GetComponent<Probe>()->id = "s";
  g_calls.clear();
  // The child was made during the first frame's updates, so its Start waited. This frame gives it
  // Start and then its first Update.
  t.Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Start", "s.Update"}));
}

TEST_F(LifecycleTest, ReactivationCallsOnEnableAgainButStartOnce) {
  GameObject* o = t.Build(R"({"name":"a","components":[{"type":"Probe","id":"a"}]})");
  t.Frames(1);
  g_calls.clear();
  o->SetActive(false);
  o->SetActive(true);
  t.Frames(1);
  // There is no second "a.Start" here: switching off and on repeats OnEnable but not Start.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveChildSleepsUntilItIsActivated) {
  GameObject* root = t.Build(R"({"name":"p","children":[{"name":"c","active":false,
      "components":[{"type":"Probe","id":"c"}]}]})");
  t.Frames(2);
  // Awake runs even for an inactive object, while OnEnable, Start and Update wait for activation.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake"}));
  EXPECT_EQ(t.Find("c"), nullptr);  // Find sees only objects active in hierarchy
  // The child is reached through its parent's transform, since Find doesn't return inactive
  // objects.
  root->transform().children()[0]->gameObject().SetActive(true);
  EXPECT_NE(t.Find("c"), nullptr);
  // The child's own flag stays on. Switching off its parent is enough to hide it from Find.
  root->SetActive(false);
  EXPECT_EQ(t.Find("c"), nullptr);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoEmpty) {
  GameObject* o = t.Build(R"({"name":"a","children":[{"name":"kid"}],"components":[{"type":"Probe","id":"a"}]})");
  // Both handles are taken before the destroy. The kid is never destroyed by name, so its handle
  // going empty shows that children go with their parent.
  ObjRef ref(o), kid(t.Find("kid"));
  Engine::Get().Destroy(o);
  EXPECT_TRUE(ref);
  EXPECT_EQ(t.Find("a"), o);  // still found until the frame ends
  t.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(kid);
  EXPECT_EQ(t.Find("a"), nullptr);
  EXPECT_EQ(g_calls.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, DestroyImmediateEmptiesHandlesAtOnce) {
  GameObject* o = t.Build(R"({"name":"a"})");
  ObjRef ref(o);
  // No frame is run after this call, so the checks below would fail if the destroy were deferred.
  Engine::Get().DestroyImmediate(o);
  EXPECT_FALSE(ref);
  EXPECT_EQ(t.Find("a"), nullptr);
}

TEST_F(LifecycleTest, FindByTagSeesOnlyActive) {
  t.Build(R"({"objects":[{"name":"x","tag":"Spawn"},{"name":"y","tag":"Spawn","active":false},{"name":"z","tag":"Spawn"}]})");
  // Three objects carry the tag but y is inactive, which leaves x and z.
  EXPECT_EQ(Engine::Get().FindAllWithTag("Spawn").size(), 2u);
  EXPECT_EQ(FindWithTag("Spawn")->name, "x");
}

// Counts first and waits afterwards, so the first tick falls in the run that starts the routine.
// It holds a reference to n, so n must outlive the routine. Here n is a member of the component
// that starts it.
Routine Counter(int& n) {
  for (;;) {
    ++n;
    co_await WaitSeconds{0.5f};
  }
}

struct RoutineHost : Component {
  int ticks = 0;
  int frames = 0;
  void Start() override {
    StartRoutine(Counter(ticks));
    StartRoutine(Frames());
  }
  Routine Frames() {
    for (;;) {
      ++frames;
      co_await WaitNextFrame{};
    }
  }
};

TEST_F(LifecycleTest, RoutinesResumeAfterTimedWaitsAndStopWithTheirObject) {
  t.engine().registry().Register<RoutineHost>("RoutineHost");
  GameObject* o = t.Build(R"({"name":"h","components":[{"type":"RoutineHost"}]})");
  auto* host = o->GetComponent<RoutineHost>();
  t.Frames(1, 0.1f);  // Start: both routines run to their first wait
  EXPECT_EQ(host->ticks, 1);
  EXPECT_EQ(host->frames, 1);
  t.Frames(5, 0.1f);  // 0.5 s later the counter wakes again
  EXPECT_EQ(host->ticks, 2);
  EXPECT_EQ(host->frames, 6);
  Engine::Get().Destroy(o);
  t.Frames(10, 0.1f);  // no crash: the routines died with the object
}

TEST_F(LifecycleTest, FixedStepsFollowTheFrameTime) {
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override {
      ++steps;
      // Inside FixedUpdate deltaTime reads as the fixed step of 0.02 s, although the frames here
      // last 0.01 s.
      EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    }
  };
  GameObject* o = Engine::Get().CreateObject("f");
  auto* f = o->AddComponent<Fixed>();
  t.Frames(1, 0.01f);  // the object starts; no fixed step has accumulated yet
  t.Frames(10, 0.01f);
  // Ten frames of 0.01 s make 0.1 s, and 0.1 / 0.02 = 5 steps, so a fixed step falls on every
  // second frame.
  EXPECT_EQ(f->steps, 5);
}

}  // namespace
