/*
 * Runs OpenWithSystemOpener against a shell script named xdg-open that stands first on PATH, so no
 * real browser starts. The script leaves what it received in a file in the test's temporary
 * directory, and ArgsSeen waits for that file and reads it back. SetUp has to change PATH before
 * the call under test, and TearDown puts the old value back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/SystemOpener.h"

namespace fs = std::filesystem;

namespace {

// Puts a fake opener first on PATH that writes each argument it gets on a line of its own.
class SystemOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string and
    // holds the real directory name afterwards.
    std::string pattern = (fs::temp_directory_path() / "opener-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The arguments go to args.tmp and are then renamed, so args appears with its full content and
    // a polling reader can't catch it half written.
    std::ofstream(dir_ / "xdg-open") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                            (dir_ / "args.tmp").string() + "\"\nmv \"" +
                                            (dir_ / "args.tmp").string() + "\" \"" + (dir_ / "args").string() +
                                            "\"\n";
    ::chmod((dir_ / "xdg-open").c_str(), 0755);
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    ::setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    engine::log::SetEcho(false);
    engine::log::ClearKept();
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(dir_);
  }

  std::string ArgsSeen() {
    const fs::path file = dir_ / "args";
    // Waits up to 500 x 10 ms = 5 s. On a timeout the stream fails to open and the result is an
    // empty string.
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
  std::string oldPath_;
};

TEST_F(SystemOpenerTest, AddressReachesTheOpenerAsOneArgumentWithoutAShell) {
  const std::string url = "market://details?id=com.velmo.Tarnwickhollow&x=$(touch pwned); echo hi";
  ASSERT_TRUE(engine::OpenWithSystemOpener(url));
  // The script ends each argument with a newline, so an address split at its space would show up
  // as additional lines.
  EXPECT_EQ(ArgsSeen(), url + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(SystemOpenerTest, EmptyOrOptionLikeAddressIsRefusedWithALogLine) {
  for (const char* url : {"", "--help"}) {
    SCOPED_TRACE(url);
    engine::log::ClearKept();
    EXPECT_FALSE(engine::OpenWithSystemOpener(url));
    ASSERT_EQ(engine::log::Kept().size(), 1u);
  }
  EXPECT_FALSE(fs::exists(dir_ / "args"));
}

}  // namespace
