// Scene and prefab files: what a malformed or wrong file reports, and prefab placement.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/scene_io/Registry.h"
#include "engine/scene_io/Resources.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One member for each kind of value the reader is tested with. Describe ties a JSON key to its
// member, and these keys are also the names that appear in the error texts below.
struct Fields : Component {
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string word;
  Vec3 where{0.0f};
  ObjRef other;
  static void Describe(ClassBuilder<Fields>& c) {
    c.Field("flag", &Fields::flag)
        .Field("count", &Fields::count)
        .Field("speed", &Fields::speed)
        .Field("word", &Fields::word)
        .Field("where", &Fields::where)
        .Field("other", &Fields::other);
  }
};

class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override { t.engine().registry().Register<Fields>("Fields"); }
  // Builds text that must fail and returns the message. The checks are EXPECT and not ASSERT, so
  // the message still comes back for the caller to compare; the empty list shows that no
  // half-built object is handed out.
  std::string ErrorOf(const std::string& text) {
    std::vector<GameObject*> created;
    std::string error;
    EXPECT_FALSE(t.engine().resources().BuildFromText(text, "bad.json", t.engine().activeScene(), created, &error));
    EXPECT_TRUE(created.empty());
    return error;
  }
  testing_support::TestEngine t;
};

TEST_F(SceneFileTest, ErrorsNameTheFileAndThePath) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"({"objects":[{"name":"a","components":[{"type":"Nope"}]}]})",
       "bad.json: /objects/0/components/0/type: unknown component class \"Nope\""},
      {R"({"objects":[{"name":"a","components":[{"type":"Fields","missing":1}]}]})",
       "bad.json: /objects/0/components/0/missing: \"Fields\" has no field \"missing\""},
      {R"({"objects":[{"name":"a","components":[{"type":"Fields","flag":1}]}]})",
       "bad.json: /objects/0/components/0/flag: expected true or false"},
      {R"({"objects":[{"name":"a","components":[{"type":"Fields","count":1.5}]}]})",
       "bad.json: /objects/0/components/0/count: expected a whole number"},
      {R"({"objects":[{"name":"a","children":[{"position":[1,2]}]}]})",
       "bad.json: /objects/0/children/0/position: expected a list of 3 numbers"},
      {R"({"objects":[{"name":"a","colour":"red"}]})", "bad.json: /objects/0/colour: unknown key"},
      {R"({"objects":[{"prefab":"../etc/passwd"}]})", "bad.json: /objects/0/prefab: expected a resource path"},
      {R"({"objects":[{"name": )", "bad.json: malformed JSON"},
  };
  // A position of 0 from rfind(expected, 0) means the message starts with the expected text.
  // Anything after it is free to vary, such as the parser's own words after "malformed JSON".
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.text);
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.text << "\n  gave: " << error;
  }
  EXPECT_EQ(t.Find("a"), nullptr);  // nothing of a bad file is left in the scene
}

TEST_F(SceneFileTest, FieldsAndReferencesAreRead) {
  t.Build(R"({"objects":[
    {"name":"a","rotation":[0,90,0],"components":[{"type":"Fields","flag":true,"count":3,"speed":2.5,"word":"hi",
      "where":[1,2,3],"other":"b"}]},
    // comments are allowed
    {"name":"b","active":false}]})");
  // "a" refers to "b", which comes later in the list, so the reference can only be filled in once
  // "b" has been created as well.
  auto* f = t.Find("a")->GetComponent<Fields>();
  EXPECT_TRUE(f->flag);
  EXPECT_EQ(f->count, 3);
  EXPECT_FLOAT_EQ(f->speed, 2.5f);
  EXPECT_EQ(f->word, "hi");
  EXPECT_EQ(f->where, Vec3(1, 2, 3));
  ASSERT_TRUE(f->other);  // references reach inactive objects too
  EXPECT_EQ(f->other->name, "b");
  // A turn of 90 degrees about Y takes forward from +Z to +X.
  EXPECT_NEAR(t.Find("a")->transform().forward().x, 1.0f, 1e-5f);
}

TEST_F(SceneFileTest, MissingSceneFileIsAnErrorNotACrash) {
  EXPECT_FALSE(t.Load("no_such_scene"));
  EXPECT_FALSE(t.Load("../../etc/passwd"));
}

// Objects inside objects, `depth` levels down, the innermost named "deepest".
std::string Nested(int depth) {
  // The opening and closing halves grow side by side and are joined at the end. Nested(2) gives
  // {"children":[{"children":[{"name":"deepest"}]}]}, so a depth of n makes n + 1 objects.
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += R"({"children":[)";
    close += "]}";
  }
  return open + R"({"name":"deepest"})" + close;
}

TEST_F(SceneFileTest, ObjectsNestedWithoutEndAreAnErrorNotAStackOverflow) {
  // 201 lies just past the limit; 100000 is deep enough to exhaust the stack if the levels were
  // followed without a check.
  for (int depth : {201, 100000}) {
    const std::string error = ErrorOf(Nested(depth));
    // The path in the message grows with the depth, so only its first 200 characters are printed
    // on failure.
    EXPECT_EQ(error.rfind("bad.json: /children/0/children/0/", 0), 0u) << error.substr(0, 200);
    EXPECT_NE(error.find("nested more than 200 levels deep"), std::string::npos) << error.substr(0, 200);
  }
  // 199 wrappers and the innermost object make 200 levels, which is still allowed.
  EXPECT_NE(t.Build(Nested(199)), nullptr);
  EXPECT_NE(t.Find("deepest"), nullptr);
}

TEST_F(SceneFileTest, NumbersTooLargeForADoubleInAFileNameTheFile) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("tarnwick-bad-numbers-" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  Resources resources(dir.string());
  // Both texts are well-formed JSON; what is wrong is the size. A double ends near 1.8e308, so
  // 1e999 and its negative do not fit.
  for (const char* text : {R"({"objects":[{"position":[1e999,0,0]}]})", R"({"objects":[{"scale":[-1e999,1,1]}]})"}) {
    SCOPED_TRACE(text);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadJson opens it. Truncating drops the text of the round before.
    std::ofstream(dir / "scenes/huge.json", std::ios::trunc) << text;
    std::string error;
    EXPECT_EQ(resources.LoadJson("scenes/huge.json", &error), nullptr);
    EXPECT_EQ(error.rfind((dir / "scenes/huge.json").string() + ": ", 0), 0u) << error;
  }
  fs::remove_all(dir);
}

// A door is one object with a solid collider and a trigger: each entry of a list is its own component, and an
// instance's entries override the prefab's components of their class one for one, in order.
TEST(SceneFilePrefabs, EachComponentEntryOverridesOnePrefabComponentOrAddsOne) {
  const fs::path dir = fs::temp_directory_path() / ("tarnwick-prefab-" + std::to_string(::getpid()));
  fs::create_directories(dir / "resources");
  // The prefab name "pair" used below stands for this file: the resources folder under assetsDir,
  // with .json added.
  std::ofstream(dir / "resources/pair.json")
      << R"({"name":"pair","components":[{"type":"Fields","count":1},{"type":"Fields","count":2,"word":"kept"}]})";
  EngineConfig config;
  config.assetsDir = dir.string();
  testing_support::TestEngine t(config);
  t.engine().registry().Register<Fields>("Fields");
  // Lists count and word of the Fields components in component order and skips those of other
  // classes, so the result shows which entry landed on which component.
  auto counts = [&](const char* name) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& c : t.Find(name)->components()) {
      if (auto* f = dynamic_cast<Fields*>(c.get())) out.emplace_back(f->count, f->word);
    }
    return out;
  };
  using Got = std::vector<std::pair<int, std::string>>;
  t.Build(R"({"name":"plain","components":[{"type":"Fields","count":5},{"type":"Fields","count":6}]})");
  EXPECT_EQ(counts("plain"), (Got{{5, ""}, {6, ""}}));
  t.Build(R"({"name":"one","prefab":"pair","components":[{"type":"Fields","count":7}]})");
  // The single entry lands on the first prefab component; the second one keeps its 2 and "kept".
  EXPECT_EQ(counts("one"), (Got{{7, ""}, {2, "kept"}}));
  t.Build(R"({"name":"three","prefab":"pair","components":[{"type":"Fields","count":7},{"type":"Fields","count":8},
    {"type":"Fields","count":9}]})");
  // The entry with 8 sets only the count of the second component, so its word stays "kept". The
  // prefab has no third one for the entry with 9, which becomes a new component with an empty
  // word.
  EXPECT_EQ(counts("three"), (Got{{7, ""}, {8, "kept"}, {9, ""}}));
  fs::remove_all(dir);
}

TEST_F(SceneFileTest, ParentingKeepsOrDropsWorldPlacement) {
  GameObject* parent = t.Build(R"({"name":"p","position":[10,0,0]})");
  GameObject* a = Engine::Get().CreateObject("a");
  a->transform().SetLocalPosition({1, 0, 0});
  GameObject* b = Engine::Get().CreateObject("b");
  b->transform().SetLocalPosition({1, 0, 0});
  // With true the world position is kept, so a stays at 1 and its local x becomes 1 - 10 = -9.
  // With false the local position is kept, so b moves to 10 + 1 = 11.
  a->transform().SetParent(&parent->transform(), true);
  b->transform().SetParent(&parent->transform(), false);
  EXPECT_EQ(a->transform().position(), Vec3(1, 0, 0));
  EXPECT_EQ(b->transform().position(), Vec3(11, 0, 0));
}

}  // namespace
