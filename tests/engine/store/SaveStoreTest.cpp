/*
 * Runs SaveStore and DefaultDataFolder against real files and environment variables and checks the
 * bytes, file types and log lines that result. A save goes through OpenWrite, Write and then
 * Commit, which fills a temp file before it replaces the save; a load goes through OpenRead and
 * then Read. Store tests work in a temp folder of their own, often plant something there by hand
 * and then load it or save over it. The kept log belongs to the whole process, so tests that count
 * its lines clear it first.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SaveStore.h"

namespace fs = std::filesystem;
using engine::SaveStore;

namespace {

// A file that is missing or cannot be opened gives an empty string, so comparing with a non-empty
// text also checks that the file is there.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the folders above the file first. The unnamed stream closes at the end of its statement,
// so the whole text is in the file before a store opens it.
void Spit(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The log lines of the save store since the last ClearKept.
std::vector<std::string> StoreLines() {
  std::vector<std::string> lines;
  // The log keeps lines of other parts of the engine too; the prefix picks out those of the store.
  for (const std::string& l : engine::log::Kept()) {
    if (l.rfind("[save store]", 0) == 0) lines.push_back(l);
  }
  return lines;
}

// A Unix socket bound at `path`, as a stray program might leave one.
void MakeSocket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // sun_path is a short fixed array. The size must be strictly smaller, because strcpy also writes
  // the closing zero byte.
  ASSERT_LT(path.string().size(), sizeof addr.sun_path);
  std::strcpy(addr.sun_path, path.c_str());
  // bind creates the file, and closing the descriptor does not remove it, so a socket with nobody
  // behind it stays at the path.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << std::strerror(errno);
  ::close(fd);
}

// A compact object of `keys` foreign keys with the six saved ones around them.
std::string LargeSave(int keys) {
  // Written without spaces, just as the store saves, so that the large-object test can compare
  // byte for byte. The saved keys stand at both ends: LargeSave(2) puts "k0":0 and "k1":1 between
  // Level and Achievement1.
  std::string s = R"({"Sensitivity":1.2,"Level":2)";
  for (int i = 0; i < keys; ++i) s += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
  return s + R"(,"Achievement1":1,"Achievement2":0,"Achievement3":1,"Achievement4":0})";
}

// Gives a test its own folder and the game's save as a one-call helper. The save folder itself is
// not created here, so the first commit has to do it unless the test plants a file.
class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in the buffer it is given, so the pattern must be a
    // writable string, and base_ is taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "savestore-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    folder_ = base_ / "data" / "saves";  // missing until the first commit
  }
  void TearDown() override { fs::remove_all(base_); }

  // The store adds .json to the root name, so "save.txt" ends up as save.txt.json.
  fs::path File() const { return folder_ / "save.txt.json"; }

  // The game's own save: one float and five ints.
  bool SaveProgress(SaveStore& store, float sensitivity, int level) {
    // The chain stops at the first step that fails, so Commit runs only when the writes before it
    // went through. In a fresh file the keys take the order of these calls.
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

  // Saving the same values over an existing file must give the same bytes: keys are replaced and
  // not added again, and the temp file is gone afterwards.
  ASSERT_TRUE(SaveProgress(store, 0.4f, 0));
  EXPECT_EQ(Slurp(File()), expected);
  EXPECT_FALSE(fs::exists(folder_ / "save.txt.json.tmp"));
}

TEST_F(SaveStoreTest, FloatsUseShortestSinglePrecisionText) {
  struct Case {
    float value;
    const char* text;
  };
  // As a double, 0.4f is 0.4000000059604645, so the text has to be made from the float itself to
  // come out as 0.4. A whole number is written without a fraction, as 3.
  const Case cases[] = {{0.4f, "0.4"}, {3.0f, "3"}, {0.05f, "0.05"}, {1.35f, "1.35"}, {-2.5f, "-2.5"}, {0.0f, "0"}};
  SaveStore store(folder_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(store.OpenWrite("f") && store.Write("v", c.value) && store.Commit());
    EXPECT_EQ(Slurp(folder_ / "f.json"), std::string(R"({"v":)") + c.text + "}");
  }

  // Every sensitivity step reads back as the very same float.
  for (int step = 1; step <= 60; ++step) {
    // Covers 0.05 to 3.0. Each value is multiplied out afresh, so no rounding error builds up from
    // step to step.
    float value = 0.05f * static_cast<float>(step);
    ASSERT_TRUE(store.OpenWrite("f") && store.Write("v", value) && store.Commit());
    std::string text;
    ASSERT_TRUE(store.OpenRead("f") && store.Read("v", text));
    // Exact equality is meant here: the shortest text must still be long enough to name this one
    // float, or the setting would drift from save to save.
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
  }
}

TEST_F(SaveStoreTest, SaveKeepsKeyOrderAndForeignKeysInPlace) {
  Spit(File(), R"({"Level":5,"Foreign":"x","Sensitivity":1,"Nested":{"a":[1,2]}})");
  SaveStore store(folder_);
  ASSERT_TRUE(store.OpenWrite("save.txt"));
  // The calls come in another order than the keys of the file, yet Level stays first and the two
  // foreign keys stay where they were. Only Achievement1, which the file lacks, goes to the end.
  ASSERT_TRUE(store.Write("Sensitivity", 0.4f));
  ASSERT_TRUE(store.Write("Level", 2));
  ASSERT_TRUE(store.Write("Achievement1", 1));
  ASSERT_TRUE(store.Write("Level", 3));  // a second write replaces in place too
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(Slurp(File()), R"({"Level":3,"Foreign":"x","Sensitivity":0.4,"Nested":{"a":[1,2]},"Achievement1":1})");
}

TEST_F(SaveStoreTest, ReadGivesValueTextAndFailsOnMissingKey) {
  // Read returns text for all kinds of value: a number as it is written in JSON, a string without
  // its quotes.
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
  // The bytes FF and FE do not occur in UTF-8. Write still takes them; it is Commit that fails,
  // and it must do so before the old file is touched.
  ASSERT_TRUE(store.Write("k", std::string_view("\xff\xfe")));
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(Slurp(folder_ / "s.json"), R"({"k":"say \"hi\"\n"})");
}

TEST_F(SaveStoreTest, UnreadableFileIsKeptAsideAndTheSaveSucceeds) {
  SaveStore store(folder_);
  Spit(File(), "not json {");
  EXPECT_FALSE(store.OpenRead("save.txt"));
  EXPECT_EQ(Slurp(File()), "not json {");  // reading changes nothing

  // Saving over a file that does not parse puts that file under the first free .corrupt number and
  // then writes a new save, so the player loses neither the old bytes nor the new progress.
  ASSERT_TRUE(SaveProgress(store, 0.4f, 1));
  EXPECT_EQ(Slurp(folder_ / "save.txt.json.corrupt1"), "not json {");
  std::string text;
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
  EXPECT_EQ(text, "1");

  Spit(File(), "[1,2,3]");  // valid JSON, but not an object
  ASSERT_TRUE(SaveProgress(store, 0.4f, 2));
  // The second unreadable file takes the next number; the first one kept is not overwritten.
  EXPECT_EQ(Slurp(folder_ / "save.txt.json.corrupt1"), "not json {");
  EXPECT_EQ(Slurp(folder_ / "save.txt.json.corrupt2"), "[1,2,3]");
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
  EXPECT_EQ(text, "2");
}

TEST_F(SaveStoreTest, FileNestedWithoutEndIsUnreadableNotAStackOverflow) {
  // Puts a deeply nested value under Level: nested(2, "[", "]") gives
  // {"Sensitivity":0.4,"Level":[[1]]}.
  auto nested = [](int depth, const char* open, const char* close) {
    std::string s = R"({"Sensitivity":0.4,"Level":)";
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s + "}";
  };
  // The two texts of 100000 levels would exhaust the stack of a parser that recurses without a
  // limit. The one of 40 levels would not, and being refused all the same it shows that the store
  // has a much lower bound of its own.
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
  // The closing bracket inside the string "]" is text and must not end a list; a scan that counts
  // brackets has to step over strings.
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
  // The next save must get past the leftover temp file and not fail on it or add to it.
  ASSERT_TRUE(SaveProgress(store, 0.4f, 1));
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
  EXPECT_EQ(text, "1");
  EXPECT_FALSE(fs::exists(folder_ / "save.txt.json.tmp"));
}

TEST_F(SaveStoreTest, RootNamesThatLeaveTheFolderAreRefused) {
  // This file lies next to the save folder, just where "../escape" would lead if the name were
  // simply joined to the folder.
  Spit(base_ / "data" / "escape.json", R"({"a":1})");
  SaveStore store(folder_);
  // "x..y" would stay inside the folder, and a backslash does not separate folders on Unix, but
  // both are refused as well.
  for (const char* root : {"", "/tmp/x", "../escape", "..", "a/b", "a\\b", "x..y"}) {
    SCOPED_TRACE(root);
    EXPECT_FALSE(store.Exists(root));
    EXPECT_FALSE(store.OpenRead(root));
    EXPECT_FALSE(store.OpenWrite(root));
    // A refused OpenWrite leaves nothing open, so Write and Commit have to fail too.
    EXPECT_FALSE(store.Write("a", 2));
    EXPECT_FALSE(store.Commit());
  }
  EXPECT_EQ(Slurp(base_ / "data" / "escape.json"), R"({"a":1})");
  // The refused calls do not even create the save folder.
  EXPECT_FALSE(fs::exists(folder_));
}

TEST_F(SaveStoreTest, WhatIsNoRegularFileOfBoundedSizeIsUnreadableAndMovedAsideWhole) {
  // One thing that can stand where the save belongs: make plants it, said is the reason expected
  // in the log, and keptAs is the file type expected before and after it is moved aside.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string said;  // in the log line
    fs::file_type keptAs;
  };
  // Spaces after an object are valid JSON, so the file made from this can be refused for its size
  // alone.
  const std::string tooLarge(engine::kMaxSaveFileBytes + 1, ' ');
  const Case cases[] = {
      {"directory", [](const fs::path& p) { fs::create_directories(p / "inner"); }, "is a directory",
       fs::file_type::directory},
      // Reading one used to wait for a writer for ever.
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a FIFO", fs::file_type::fifo},
      // Reading one used to fill memory without end.
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is a link to something that is a character device", fs::file_type::symlink},
      {"file past the bound", [&](const fs::path& p) { Spit(p, "{\"Level\":1}" + tooLarge); }, "is larger than 1 MiB",
       fs::file_type::regular},
      {"socket", [](const fs::path& p) { MakeSocket(p); }, "is a socket", fs::file_type::socket},
      {"link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
       std::string("could not be opened: ") + std::strerror(ELOOP), fs::file_type::symlink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    // The links, the FIFO and the socket need their folder to exist; unlike Spit, the calls that
    // make them do not create it.
    fs::create_directories(folder_);
    c.make(File());
    SaveStore store(folder_);
    engine::log::ClearKept();
    EXPECT_FALSE(store.OpenRead("save.txt"));
    ASSERT_EQ(StoreLines().size(), 1u);
    EXPECT_NE(StoreLines()[0].find(File().string() + " " + c.said), std::string::npos) << StoreLines()[0];
    // symlink_status looks at the link itself. Following it would report the device behind the
    // link, or fail on the link to itself.
    EXPECT_EQ(fs::symlink_status(File()).type(), c.keptAs);  // reading changes nothing

    engine::log::ClearKept();
    ASSERT_TRUE(SaveProgress(store, 0.4f, 1));
    ASSERT_EQ(StoreLines().size(), 1u);
    // The save gives the same reason as the read did, and adds the name under which the old thing
    // was kept.
    EXPECT_NE(StoreLines()[0].find(c.said + "; kept it as save.txt.json.corrupt1"), std::string::npos)
        << StoreLines()[0];
    // The kept thing still has its own type: a link is still a link and a FIFO still a FIFO.
    // Copying the contents would have lost that, or would not have ended.
    EXPECT_EQ(fs::symlink_status(folder_ / "save.txt.json.corrupt1").type(), c.keptAs);
    std::string text;
    ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
    EXPECT_EQ(text, "1");
  }
  // Right at the bound still reads.
  fs::remove_all(folder_);
  // {"Level":3} is 11 bytes long, so the padding brings the file to exactly the bound.
  const std::string atBound = R"({"Level":3})" + std::string(engine::kMaxSaveFileBytes - 11, ' ');
  Spit(File(), atBound);
  SaveStore store(folder_);
  std::string text;
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
  EXPECT_EQ(text, "3");
}

TEST_F(SaveStoreTest, FileWithoutReadPermissionSaysWhy) {
  // Permission bits do not stop root; the link and socket cases above cover the reason as root.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  Spit(File(), R"({"Level":2})");
  fs::permissions(File(), fs::perms::none);
  SaveStore store(folder_);
  engine::log::ClearKept();
  EXPECT_FALSE(store.OpenRead("save.txt"));
  ASSERT_EQ(StoreLines().size(), 1u);
  EXPECT_NE(StoreLines()[0].find(std::string("could not be opened: ") + std::strerror(EACCES)), std::string::npos)
      << StoreLines()[0];
  // The message must give the system's reason; a file that could not be opened must not be
  // reported as bad JSON.
  EXPECT_EQ(StoreLines()[0].find("JSON"), std::string::npos);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SaveStoreTest, CommitCreatesItsTempFileAfreshAndNeverWritesThroughALink) {
  // Both link targets lie outside the save folder. Opening the link to nothing for writing in the
  // usual way would create its target, so that target must still be missing after the save.
  const fs::path victim = base_ / "victim.txt";
  const fs::path nowhere = base_ / "created-through-link";
  const fs::path tmp = folder_ / "save.txt.json.tmp";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"link to a file", [&] { fs::create_symlink(victim, tmp); }},
      {"link to nothing", [&] { fs::create_symlink(nowhere, tmp); }},
      {"stale file", [&] { Spit(tmp, "{\"Lev"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Written anew for each case, so that damage from one case cannot hide in the next.
    Spit(victim, "not yours");
    c.make();
    SaveStore store(folder_);
    ASSERT_TRUE(SaveProgress(store, 0.4f, 2));
    EXPECT_EQ(Slurp(victim), "not yours");
    EXPECT_FALSE(fs::exists(nowhere));
    // Asks about the name itself. A plain exists follows links and would report false for a
    // dangling link that was still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
    EXPECT_EQ(fs::symlink_status(File()).type(), fs::file_type::regular);
    std::string text;
    ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
    EXPECT_EQ(text, "2");
  }

  // Something that is neither is left alone, and so is the save.
  SaveStore store(folder_);
  // The last case above left a complete save behind; its bytes are what the failed save below must
  // not change.
  const std::string before = Slurp(File());
  // A temp name taken by a folder with something in it cannot be cleared by removing a single
  // file. Commit has to give up, leaving the folder, its contents and the old save as they are.
  fs::create_directories(tmp / "inner");
  engine::log::ClearKept();
  EXPECT_FALSE(SaveProgress(store, 0.4f, 3));
  EXPECT_TRUE(fs::exists(tmp / "inner"));
  EXPECT_EQ(Slurp(File()), before);
  ASSERT_EQ(StoreLines().size(), 1u);
  EXPECT_NE(StoreLines()[0].find("is a directory in the way"), std::string::npos) << StoreLines()[0];
}

TEST_F(SaveStoreTest, KeepCopyAsideKeepsTheHeldBytesOnceUnderAFreeName) {
  // The spaces and the line break matter: the store writes objects without them, so only a copy of
  // the original bytes can match this text.
  const std::string held = "{\"Sensitivity\": \"fast\",\n \"Level\": 2}";
  Spit(File(), held);
  Spit(folder_ / "save.txt.json.corrupt1", "older");
  // The link points to nothing, so a check that follows it would take the name for free. The copy
  // has to go on to corrupt3 and must not create "elsewhere".
  fs::create_symlink(base_ / "elsewhere", folder_ / "save.txt.json.corrupt2");  // taken, and never followed
  SaveStore store(folder_);
  engine::log::ClearKept();
  // OpenWrite comes first because KeepCopyAside works on the file that is open for writing.
  ASSERT_TRUE(store.OpenWrite("save.txt"));
  ASSERT_TRUE(store.KeepCopyAside("did not load whole"));
  ASSERT_TRUE(store.KeepCopyAside("did not load whole"));  // already kept: no second copy
  ASSERT_TRUE(store.Write("Sensitivity", 0.4f) && store.Commit());
  EXPECT_EQ(Slurp(folder_ / "save.txt.json.corrupt1"), "older");
  EXPECT_FALSE(fs::exists(base_ / "elsewhere"));
  EXPECT_EQ(Slurp(folder_ / "save.txt.json.corrupt3"), held);
  EXPECT_FALSE(fs::exists(folder_ / "save.txt.json.corrupt4"));
  // Unlike a file that does not parse, this one stays the base of the save: Level comes through,
  // and only the written key changes.
  EXPECT_EQ(Slurp(File()), R"({"Sensitivity":0.4,"Level":2})");
  ASSERT_EQ(StoreLines().size(), 1u);
  EXPECT_NE(StoreLines()[0].find("did not load whole; kept a copy as save.txt.json.corrupt3"), std::string::npos);

  // With no file there is nothing to keep.
  ASSERT_TRUE(store.OpenWrite("fresh"));
  // Nothing to keep counts as success, so a caller need not treat the first save differently.
  EXPECT_TRUE(store.KeepCopyAside("x"));
  EXPECT_FALSE(fs::exists(folder_ / "fresh.json.corrupt1"));
}

TEST_F(SaveStoreTest, LargeObjectLoadsAndSavesWholeInFileOrder) {
  // As many keys as fit under the size bound; loading used to compare every key with every other.
  const std::string big = LargeSave(65000);
  // The text is about 953,000 bytes, under the bound of 1 MiB.
  ASSERT_LT(big.size(), engine::kMaxSaveFileBytes);
  Spit(File(), big);
  SaveStore store(folder_);
  std::string text;
  ASSERT_TRUE(store.OpenRead("save.txt"));
  ASSERT_TRUE(store.Read("Achievement3", text));
  EXPECT_EQ(text, "1");
  ASSERT_TRUE(store.Read("k64999", text));
  EXPECT_EQ(text, "64999");
  ASSERT_TRUE(SaveProgress(store, 1.2f, 2));
  std::string expected = big;
  // "Achievement1": with its quotes and colon is 15 characters long, so the digit of the value is
  // at offset 15. SaveProgress writes 0 for all four; 2 and 4 are 0 already, so only these two
  // digits change.
  for (const char* key : {"\"Achievement1\":", "\"Achievement3\":"}) expected[expected.find(key) + 15] = '0';
  const std::string saved = Slurp(File());
  // Finds the first differing byte, so that a failure prints one offset and not two texts of
  // nearly a megabyte.
  const auto differ = std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end()).first;
  EXPECT_TRUE(saved == expected) << "the saved object differs from the loaded one at byte " << differ - saved.begin();

  // A byte-order mark from an editor is no reason to set the file aside.
  Spit(File(), "\xEF\xBB\xBF {\"Level\": 4}");
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("Level", text));
  EXPECT_EQ(text, "4");

  // A key that comes twice keeps its first place and its last value, as a JSON reader would take it.
  Spit(File(), R"({"a":1, "b":[1, {"c" : "x y"}], "a":3})");
  ASSERT_TRUE(store.OpenRead("save.txt") && store.Read("a", text));
  EXPECT_EQ(text, "3");
  ASSERT_TRUE(store.OpenWrite("save.txt") && store.Write("d", 4) && store.Commit());
  // Spaces between the parts are dropped on saving, but the one inside "x y" belongs to the string
  // and stays.
  EXPECT_EQ(Slurp(File()), R"({"a":3,"b":[1,{"c":"x y"}],"d":4})");
}

// The environment is shared by the whole process, so both variables are saved before a test and
// put back after it; otherwise later tests would see the made-up paths.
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
    // Kept apart from the value, because a variable that is set but empty must be restored as
    // empty and one that was not set must be removed again.
    had = v != nullptr;
    // Copies the text: the pointer from getenv may no longer be valid once the test has changed
    // the variable.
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
  // HOME stays set throughout, so the three checks differ only in XDG_DATA_HOME: absolute, not
  // set, and relative. The last two fall back to .local/share under HOME.
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/data/xdg/tarnwick-hollow"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/home/player/.local/share/tarnwick-hollow"));
  setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
  EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/home/player/.local/share/tarnwick-hollow"));
}

}  // namespace
