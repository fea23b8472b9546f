#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/store/DataFolder.h"
#include "engine/store/SaveStore.h"

namespace fs = std::filesystem;
using engine::SaveStore;

namespace {

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spit(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "savestore-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    folder_ = base_ / "data" / "saves";  // missing until the first commit
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path File() const { return folder_ / "save.txt.json"; }

  // The game's own save: one float and five ints.
  bool SaveProgress(SaveStore& store, float sensitivity, int level) {
    return store.OpenWrite("save.txt") && store.Write("Sensitivity", sensitivity) &&
           store.Write("Level", level) && store.Write("Achievement1", 0) && store.Write("Achievement2", 0) &&
           store.Write("Achievement3", 0) && store.Write("Achievement4", 0) && store.Commit();
  }

  fs::path base_;
  fs::path folder_;
};

TEST_F(SaveStoreTest, FreshSaveCreatesFolderAndExactCompactFile) {
  SaveStore store(folder_);
  EXPECT_FALSE(store.Exists("save.txt"));
  ASSERT_TRUE(SaveProgress(store, 0.4f, 0));
  EXPECT_TRUE(store.Exists("save.txt"));
  const std::string expected =
      R"({"Sensitivity":0.4,"Level":0,"Achievement1":0,"Achievement2":0,"Achievement3":0,"Achievement4":0})";
  EXPECT_EQ(Slurp(File()), expected);

  ASSERT_TRUE(SaveProgress(store, 0.4f, 0));
  EXPECT_EQ(Slurp(File()), expected);
  EXPECT_FALSE(fs::exists(folder_ / "save.txt.json.tmp"));
}

TEST_F(SaveStoreTest, FloatsUseShortestSinglePrecisionText) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{0.4f, "0.4"}, {3.0f, "3"}, {0.05f, "0.05"}, {1.35f, "1.35"}, {-2.5f, "-2.5"}, {0.0f, "0"}};
  SaveStore store(folder_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(store.OpenWrite("f") && store.Write("v", c.value) && store.Commit());
    EXPECT_EQ(Slurp(folder_ / "f.json"), std::string(R"({"v":)") + c.text + "}");
  }

  // Every sensitivity step reads back as the very same float.
  for (int step = 1; step <= 60; ++step) {
    float value = 0.05f * static_cast<float>(step);
    ASSERT_TRUE(store.OpenWrite("f") && store.Write("v", value) && store.Commit());
    std::string text;
    ASSERT_TRUE(store.OpenRead("f") && store.Read("v", text));
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
  }
}

TEST_F(SaveStoreTest, SaveKeepsKeyOrderAndForeignKeysInPlace) {
  Spit(File(), R"({"Level":5,"Foreign":"x","Sensitivity":1,"Nested":{"a":[1,2]}})");
  SaveStore store(folder_);
  ASSERT_TRUE(store.OpenWrite("save.txt"));
  ASSERT_TRUE(store.Write("Sensitivity", 0.4f));
  ASSERT_TRUE(store.Write("Level", 2));
  ASSERT_TRUE(store.Write("Achievement1", 1));
  ASSERT_TRUE(store.Write("Level", 3));  // a second write replaces in place too
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(Slurp(File()), R"({"Level":3,"Foreign":"x","Sensitivity":0.4,"Nested":{"a":[1,2]},"Achievement1":1})");
}

TEST_F(SaveStoreTest, ReadGivesValueTextAndFailsOnMissingKey) {
  Spit(File(), R"({"Sensitivity":3,"Level":2,"Name":"Zoë","Ratio":0.25})");
  SaveStore store(folder_);
  std::string text;
  EXPECT_FALSE(store.Read("Level", text));  // nothing open yet
  ASSERT_TRUE(store.OpenRead("save.txt"));
  EXPECT_TRUE(store.Read("Sensitivity", text));
  EXPECT_EQ(text, "3");
  EXPECT_TRUE(store.Read("Level", text));
  EXPECT_EQ(text, "2");
  EXPECT_TRUE(store.Read("Name", text));
  EXPECT_EQ(text, "Zoë");
  EXPECT_TRUE(store.Read("Ratio", text));
  EXPECT_EQ(text, "0.25");
  EXPECT_FALSE(store.Read("Achievement1", text));
  EXPECT_FALSE(store.OpenRead("other"));
}

TEST_F(SaveStoreTest, StringsRoundTripAndBadUtf8FailsTheCommitOnly) {
  SaveStore store(folder_);
  ASSERT_TRUE(store.OpenWrite("s") && store.Write("k", std::string_view("say \"hi\"\n")) && store.Commit());
  EXPECT_EQ(Slurp(folder_ / "s.json"), R"({"k":"say \"hi\"\n"})");
  std::string text;
  ASSERT_TRUE(store.OpenRead("s") && store.Read("k", text));
  EXPECT_EQ(text, "say \"hi\"\n");

  ASSERT_TRUE(store.OpenWrite("s"));
  ASSERT_TRUE(store.Write("k", std::string_view("\xff\xfe")));
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(Slurp(folder_ / "s.json"), R"({"k":"say \"hi\"\n"})");
}

TEST_F(SaveStoreTest, UnreadableFileIsKeptAsideAndTheSaveSucceeds) {
  SaveStore store(folder_);
  Spit(File(), "not json {");
  EXPECT_FALSE(store.OpenRead("save.txt"));
  EXPECT_EQ(Slurp(File()), "not json {");  // reading changes nothing

  ASSERT_TRUE(SaveProgress(store, 0.4f, 1));
  EXPECT_EQ(Slurp(folder_ / "save.txt.json.corrupt1"), "not json {");
  std::string text;
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
  EXPECT_EQ(text, "1");

  Spit(File(), "[1,2,3]");  // valid JSON, but not an object
  ASSERT_TRUE(SaveProgress(store, 0.4f, 2));
  EXPECT_EQ(Slurp(folder_ / "save.txt.json.corrupt1"), "not json {");
  EXPECT_EQ(Slurp(folder_ / "save.txt.json.corrupt2"), "[1,2,3]");
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
  EXPECT_EQ(text, "2");
}

TEST_F(SaveStoreTest, FileNestedWithoutEndIsUnreadableNotAStackOverflow) {
  auto nested = [](int depth, const char* open, const char* close) {
    std::string s = R"({"Sensitivity":0.4,"Level":)";
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s + "}";
  };
  for (const std::string& text : {nested(100000, "[", "]"), nested(100000, R"({"a":)", "}"), nested(40, "[", "]")}) {
    SCOPED_TRACE(text.substr(0, 60));
    fs::remove_all(folder_);
    Spit(File(), text);
    SaveStore store(folder_);
    EXPECT_FALSE(store.OpenRead("save.txt"));
    ASSERT_TRUE(SaveProgress(store, 0.4f, 1));
    EXPECT_EQ(Slurp(folder_ / "save.txt.json.corrupt1"), text);
  }
  // A value nested a little, as a hand-edited file might hold, still reads back.
  SaveStore store(folder_);
  Spit(File(), R"({"Level":1,"extra":[[1,{"b":"]"}]]})");
  std::string text;
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("extra", text));
  EXPECT_EQ(text, R"([[1,{"b":"]"}]])");
}

TEST_F(SaveStoreTest, StaleTempFileFromACrashLeavesTheOldFileReadable) {
  SaveStore store(folder_);
  ASSERT_TRUE(SaveProgress(store, 0.4f, 2));
  Spit(folder_ / "save.txt.json.tmp", R"({"Sensitivity":0.4,"Lev)");  // a write cut short before the rename

  std::string text;
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
  EXPECT_EQ(text, "2");
  ASSERT_TRUE(SaveProgress(store, 0.4f, 1));
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
  EXPECT_EQ(text, "1");
  EXPECT_FALSE(fs::exists(folder_ / "save.txt.json.tmp"));
}

TEST_F(SaveStoreTest, RootNamesThatLeaveTheFolderAreRefused) {
  Spit(base_ / "data" / "escape.json", R"({"a":1})");
  SaveStore store(folder_);
  for (const char* root : {"", "/tmp/x", "../escape", "..", "a/b", "a\\b", "x..y"}) {
    SCOPED_TRACE(root);
    EXPECT_FALSE(store.Exists(root));
    EXPECT_FALSE(store.OpenRead(root));
    EXPECT_FALSE(store.OpenWrite(root));
    EXPECT_FALSE(store.Write("a", 2));
    EXPECT_FALSE(store.Commit());
  }
  EXPECT_EQ(Slurp(base_ / "data" / "escape.json"), R"({"a":1})");
  EXPECT_FALSE(fs::exists(folder_));
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Save("XDG_DATA_HOME", xdg_, hadXdg_);
    Save("HOME", home_, hadHome_);
  }
  void TearDown() override {
    Restore("XDG_DATA_HOME", xdg_, hadXdg_);
    Restore("HOME", home_, hadHome_);
  }

 private:
  static void Save(const char* name, std::string& value, bool& had) {
    const char* v = std::getenv(name);
    had = v != nullptr;
    if (had) value = v;
  }
  static void Restore(const char* name, const std::string& value, bool had) {
    if (had) {
      setenv(name, value.c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  std::string xdg_, home_;
  bool hadXdg_ = false, hadHome_ = false;
};

TEST_F(DataFolderTest, XdgDataHomeWinsOverHome) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/data/xdg/tarnwick-hollow"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/home/player/.local/share/tarnwick-hollow"));
  setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
  EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/home/player/.local/share/tarnwick-hollow"));
}

}  // namespace
