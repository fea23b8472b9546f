#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/core/Log.h"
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

// The save store's log lines since the last ClearKept.
std::vector<std::string> StoreLines() {
  std::vector<std::string> lines;
  for (const std::string& l : engine::log::Kept()) {
    if (l.rfind("[save store]", 0) == 0) lines.push_back(l);
  }
  return lines;
}

TEST_F(SaveLoadGTest, FileThatDidNotLoadWholeIsKeptBeforeTheNextSaveWritesOverIt) {
  struct Case {
    const char* what;
    const char* file;
    const char* said;  // in the log line; null: nothing unread, so nothing kept
  };
  const Case cases[] = {
      {"float key holding a word",
       R"({"Sensitivity":"fast","Level":2,"Achievement1":1,"Achievement2":0,"Achievement3":0,"Achievement4":0})",
       "did not load whole: \"Sensitivity\" holds fast, not a number"},
      {"int key holding a fraction",
       R"({"Sensitivity":0.7,"Level":2.5,"Achievement1":1,"Achievement2":0,"Achievement3":0,"Achievement4":0})",
       "did not load whole: \"Level\" holds 2.5, not an int"},
      {"key missing before others", R"({"Sensitivity":0.7,"Achievement1":1})",
       "did not load whole: it has no \"Level\""},
      {"only the last keys missing", R"({"Sensitivity":0.7,"Level":2})", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Folder());
    VariblesGlobal::Reset();
    SaveLoadG::Reset();
    Spit(File(), c.file);
    SaveLoadG::LoadData();
    EXPECT_EQ(Slurp(File()), c.file);  // the load itself rewrites nothing

    engine::log::ClearKept();
    VariblesGlobal::Sensitivity = 1.0f;  // a press on the settings panel
    SaveLoadG::SaveData();
    SaveLoadG::SaveData();
    if (c.said) {
      EXPECT_EQ(Slurp(Folder() / "save.txt.json.corrupt1"), c.file);
      ASSERT_EQ(StoreLines().size(), 1u);
      const std::string said = std::string(c.said) + "; kept a copy as save.txt.json.corrupt1";
      EXPECT_NE(StoreLines()[0].find(said), std::string::npos) << StoreLines()[0];
    } else {
      EXPECT_TRUE(StoreLines().empty());
    }
    EXPECT_FALSE(fs::exists(Folder() / (c.said ? "save.txt.json.corrupt2" : "save.txt.json.corrupt1")));
    EXPECT_EQ(Slurp(File()).rfind(R"({"Sensitivity":1,)", 0), 0u) << Slurp(File());
  }
}

TEST_F(SaveLoadGTest, SaveBeforeAnyLoadOfTheProcessKeepsTheStoredProgress) {
  struct Case {
    const char* what;
    std::function<void()> play;  // what this process did before its first save
    const char* file;
    const char* saved;
    bool kept;  // the file as it was kept as a copy
  };
  const Case cases[] = {
      // The settings panel started on its own: the press wins, the stored progress stays.
      {"sensitivity press", [] { VariblesGlobal::Sensitivity = 0.45f; },
       R"({"Sensitivity":1.2,"Level":2,"Achievement1":1,"Achievement2":0,"Achievement3":1,"Achievement4":0,"Extra":[1]})",
       R"({"Sensitivity":0.45,"Level":2,"Achievement1":1,"Achievement2":0,"Achievement3":1,"Achievement4":0,"Extra":[1]})",
       false},
      // A chapter started on its own and escaped by car: nothing already won is lost.
      {"car escape", [] {
         VariblesGlobal::Level = std::max(VariblesGlobal::Level, 1);
         VariblesGlobal::Achievement1 = 1;
       },
       R"({"Sensitivity":1.2,"Level":2,"Achievement1":0,"Achievement2":1,"Achievement3":0,"Achievement4":1})",
       R"({"Sensitivity":1.2,"Level":2,"Achievement1":1,"Achievement2":1,"Achievement3":0,"Achievement4":1})", false},
      // Every key that parses is taken; the bad one's file is kept (see the log).
      {"bad key among good ones", [] { VariblesGlobal::Sensitivity = 0.45f; },
       R"({"Sensitivity":0.9,"Level":"two","Achievement1":1,"Achievement2":0,"Achievement3":0,"Achievement4":1})",
       R"({"Sensitivity":0.45,"Level":0,"Achievement1":1,"Achievement2":0,"Achievement3":0,"Achievement4":1})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Folder());
    VariblesGlobal::Reset();
    SaveLoadG::Reset();
    Spit(File(), c.file);
    c.play();
    SaveLoadG::SaveData();
    EXPECT_EQ(Slurp(File()), c.saved);
    if (c.kept) {
      EXPECT_EQ(Slurp(Folder() / "save.txt.json.corrupt1"), c.file);
    } else {
      EXPECT_FALSE(fs::exists(Folder() / "save.txt.json.corrupt1"));
    }
  }
}

TEST_F(SaveLoadGTest, LargeFileLoadsOnceAndKeepsItsOtherKeys) {
  // Just under the size bound; each load and each settings press used to take seconds here.
  std::string big =
      R"({"Sensitivity":1.5,"Level":2,"Achievement1":1,"Achievement2":1,"Achievement3":0,"Achievement4":1)";
  for (int i = 0; i < 65000; ++i) big += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
  big += '}';
  Spit(File(), big);
  StartComponent();
  EXPECT_EQ(VariblesGlobal::Sensitivity, 1.5f);
  EXPECT_EQ(VariblesGlobal::Achievement4, 1);
  for (int press = 0; press < 5; ++press) SaveLoadG::SaveData();
  EXPECT_TRUE(Slurp(File()) == big);
}

}  // namespace
