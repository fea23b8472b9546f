#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestEngine.h"
#include "engine/store/SaveStore.h"
#include "game/persistence/SaveLoadG.h"
#include "game/state/VariblesGlobal.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFresh =
    R"({"Sensitivity":0.4,"Level":0,"Achievement1":0,"Achievement2":0,"Achievement3":0,"Achievement4":0})";

class SaveLoadGTest : public ::testing::Test {
 protected:
  fs::path Folder() { return t_.engine().saves().Folder(); }
  fs::path File() { return Folder() / "save.txt.json"; }

  std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Spit(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // The component's start: load the file if there is one, else create it.
  void StartComponent() {
    t_.Build(R"({"name": "SaveLoadG", "components": [{"type": "SaveLoadG"}]})");
    t_.Frames(1);
  }

  testing_support::TestEngine t_;
};

TEST_F(SaveLoadGTest, FirstStartWritesTheFreshRecordExactly) {
  EXPECT_FALSE(fs::exists(Folder()));
  StartComponent();
  EXPECT_EQ(Slurp(File()), kFresh);
}

TEST_F(SaveLoadGTest, SavesAreCompactStableAndKeepTheKeyOrder) {
  VariblesGlobal::Sensitivity = 1.95f;
  VariblesGlobal::Level = 2;
  VariblesGlobal::Achievement3 = 1;
  SaveLoadG::SaveData();
  const std::string first = Slurp(File());
  SaveLoadG::SaveData();
  EXPECT_EQ(Slurp(File()), first);
  EXPECT_EQ(first,
            R"({"Sensitivity":1.95,"Level":2,"Achievement1":0,"Achievement2":0,"Achievement3":1,"Achievement4":0})");
}

TEST_F(SaveLoadGTest, StartLoadsEverySavedValueAndRewritesTheFile) {
  Spit(File(), "{\"Sensitivity\": 3,\n \"Level\": 2, \"Achievement1\": 1, \"Achievement2\": 0,\n"
               " \"Achievement3\": 1, \"Achievement4\": 1}\n");
  StartComponent();
  EXPECT_EQ(VariblesGlobal::Sensitivity, 3.0f);  // an integer text is a valid float
  EXPECT_EQ(VariblesGlobal::Level, 2);
  EXPECT_EQ(VariblesGlobal::Achievement1, 1);
  EXPECT_EQ(VariblesGlobal::Achievement2, 0);
  EXPECT_EQ(VariblesGlobal::Achievement3, 1);
  EXPECT_EQ(VariblesGlobal::Achievement4, 1);
  // Rewritten by the closing save, compact and in the record's own form.
  EXPECT_EQ(Slurp(File()),
            R"({"Sensitivity":3,"Level":2,"Achievement1":1,"Achievement2":0,"Achievement3":1,"Achievement4":1})");
}

TEST_F(SaveLoadGTest, LoadStopsAtTheFirstBadKeyAndLeavesTheFileAlone) {
  struct Case {
    const char* what;
    const char* file;
    float sensitivity;
    int level;
  };
  // Each key is stored as soon as it is read; achievement 2 comes after the failure and stays 0.
  const Case cases[] = {
      {"missing key", R"({"Sensitivity":1.25,"Level":2,"Achievement2":1})", 1.25f, 2},
      {"value that is no number", R"({"Sensitivity":0.7,"Level":"two","Achievement1":1,"Achievement2":1})", 0.7f, 0},
      {"int key holding a fraction", R"({"Sensitivity":0.7,"Level":1.5,"Achievement1":1,"Achievement2":1})", 0.7f, 0},
      {"first key missing", R"({"Level":2,"Achievement1":1,"Achievement2":1})", 0.4f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VariblesGlobal::Reset();
    Spit(File(), c.file);
    SaveLoadG::LoadData();
    EXPECT_EQ(VariblesGlobal::Sensitivity, c.sensitivity);
    EXPECT_EQ(VariblesGlobal::Level, c.level);
    EXPECT_EQ(VariblesGlobal::Achievement2, 0);
    EXPECT_EQ(Slurp(File()), c.file);
  }
}

TEST_F(SaveLoadGTest, UnreadableFileChangesNothingOnLoadAndTheNextSaveStartsAfresh) {
  const std::string junk = "{\"Sensitivity\":0.9,\"Lev";  // cut off mid-write by some other program
  Spit(File(), junk);
  VariblesGlobal::Level = 1;
  StartComponent();
  EXPECT_EQ(VariblesGlobal::Sensitivity, 0.4f);
  EXPECT_EQ(VariblesGlobal::Level, 1);
  EXPECT_EQ(Slurp(File()), junk);

  SaveLoadG::SaveData();
  EXPECT_EQ(Slurp(File()),
            R"({"Sensitivity":0.4,"Level":1,"Achievement1":0,"Achievement2":0,"Achievement3":0,"Achievement4":0})");
  EXPECT_EQ(Slurp(Folder() / "save.txt.json.corrupt1"), junk);  // kept for whoever wants to look
}

TEST_F(SaveLoadGTest, CrashBetweenWriteAndRenameLeavesTheOldFileInForce) {
  const std::string old =
      R"({"Sensitivity":0.55,"Level":1,"Achievement1":1,"Achievement2":0,"Achievement3":0,"Achievement4":0})";
  Spit(File(), old);
  Spit(Folder() / "save.txt.json.tmp", R"({"Sensitivity":2,"Lev)");
  StartComponent();
  EXPECT_EQ(VariblesGlobal::Sensitivity, 0.55f);
  EXPECT_EQ(VariblesGlobal::Achievement1, 1);
  EXPECT_EQ(Slurp(File()), old);
  EXPECT_FALSE(fs::exists(Folder() / "save.txt.json.tmp"));  // the closing save replaced it
}

}  // namespace
