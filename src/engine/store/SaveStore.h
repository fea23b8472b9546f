#pragma once
// Named save roots, each one compact JSON object in <storeFolder>/<root>.json.
// Every call returns false on failure and leaves the file as it was; callers stop at the first false.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

inline constexpr const char* kSaveStoreFolder = "saves";  // inside the data folder
inline constexpr std::size_t kMaxSaveFileBytes = 1 << 20;  // a save is about a hundred bytes

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path storeFolder);

  bool Exists(std::string_view root) const;

  // Starts from what the root holds. A file that cannot be read as a JSON object (not a regular
  // file, too large, unreadable, not JSON) is moved aside to <file>.corrupt<N> so the next save works.
  bool OpenWrite(std::string_view root);
  bool Write(std::string_view key, int value);
  bool Write(std::string_view key, float value);
  bool Write(std::string_view key, std::string_view value);
  // While writing: keeps the bytes the open root held as <file>.corrupt<N>, logging `why`, before a
  // commit replaces them. True when there was nothing to keep.
  bool KeepCopyAside(std::string_view why);
  // Writes a fresh <file>.tmp, syncs it and renames it over the file: a crash leaves the old file whole.
  bool Commit();

  // Reads and parses the file once; logs why a file that is there could not be read.
  bool OpenRead(std::string_view root);
  // Numbers and other values as their compact JSON text, strings without quotes.
  bool Read(std::string_view key, std::string& text) const;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  enum class Mode { Closed, Writing, Reading };

  // One top-level key. Values read from the file or written as numbers are kept as JSON text;
  // a written string is encoded at commit.
  struct Member {
    std::string key;
    std::string text;
    bool rawString = false;  // text is an unencoded string
  };

  bool PathFor(std::string_view root, std::filesystem::path& path) const;
  bool Open(std::string_view root);
  bool Parse(const std::string& text);
  bool MoveAside(const std::string& why) const;
  void Put(std::string_view key, std::string text, bool rawString);
  bool Serialise(std::string& out) const;

  std::filesystem::path folder_;
  std::filesystem::path file_;  // the open root's file
  Mode mode_ = Mode::Closed;
  std::string held_;             // the bytes the open root's file held; empty when there was none
  std::vector<Member> members_;  // in file order
  std::unordered_map<std::string, std::size_t> index_;  // key -> position in members_
};

}  // namespace engine
