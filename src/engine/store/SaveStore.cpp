#include "engine/store/SaveStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

void LogLine(const std::string& line) { log::Line("[save store] " + line); }

std::string Errno(int err) { return std::strerror(err); }

// Our saves are flat; a file nested deeper than this is not one of ours.
constexpr int kMaxDepth = 32;

// How deep lists and objects nest in JSON text, brackets inside strings aside.
int NestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// The scanners below run only over text that has already been validated as JSON.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t SkipSpace(const std::string& s, size_t i) {
  while (i < s.size() && IsSpace(s[i])) ++i;
  return i;
}

// `i` is at an opening quote; returns the position just past the closing one.
size_t StringEnd(const std::string& s, size_t i) {
  for (++i; i < s.size(); ++i) {
    if (s[i] == '\\') ++i;
    else if (s[i] == '"') return i + 1;
  }
  return s.size();
}

// Copies the value starting at `i`, without the spaces between its tokens, up to the ',' or '}'
// that ends it; returns that position.
size_t CopyValue(const std::string& s, size_t i, std::string& out) {
  int depth = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') {
      const size_t end = StringEnd(s, i);
      out.append(s, i, end - i);
      i = end;
      continue;
    }
    if (depth == 0 && (c == ',' || c == '}')) break;
    if (c == '[' || c == '{') ++depth;
    else if (c == ']' || c == '}') --depth;
    if (!IsSpace(c)) out += c;
    ++i;
  }
  return i;
}

// Printable ASCII without quotes or backslashes: its JSON text is the string in quotes.
bool PlainAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

// Creates `path` afresh (never through a link, never over something already there), writes and
// syncs it. On failure nothing is left at `path` by us and `err` holds the reason.
bool WriteNewFile(const fs::path& path, const std::string& bytes, int& err) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    err = errno;
    return false;
  }
  const char* p = bytes.data();
  size_t left = bytes.size();
  bool ok = true;
  while (ok && left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : EIO;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) {
    err = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    err = errno;
    ok = false;
  }
  if (!ok) ::unlink(path.c_str());
  return ok;
}

// Makes the rename itself survive a power cut; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr int kMaxCopies = 10000;  // corrupt copies kept beside one root

fs::path AsideName(const fs::path& file, int n) {
  fs::path aside = file;
  aside += ".corrupt" + std::to_string(n);
  return aside;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path storeFolder) : folder_(std::move(storeFolder)) {}

bool SaveStore::PathFor(std::string_view root, std::filesystem::path& path) const {
  // The root name becomes a file name; nothing in it may reach outside the folder.
  if (root.empty() || root.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
      root.find("..") != std::string_view::npos) {
    LogLine("refused root name \"" + std::string(root) + "\"");
    return false;
  }
  path = folder_ / (std::string(root) + ".json");
  return true;
}

bool SaveStore::Exists(std::string_view root) const {
  std::filesystem::path path;
  std::error_code ec;
  return PathFor(root, path) && std::filesystem::is_regular_file(path, ec);
}

bool SaveStore::Open(std::string_view root) {
  mode_ = Mode::Closed;
  held_.clear();
  members_.clear();
  index_.clear();
  return PathFor(root, file_);
}

void SaveStore::Put(std::string_view key, std::string text, bool rawString) {
  auto [it, added] = index_.try_emplace(std::string(key), members_.size());
  if (added) {
    members_.push_back(Member{it->first, std::move(text), rawString});
  } else {
    members_[it->second].text = std::move(text);
    members_[it->second].rawString = rawString;
  }
}

// One pass over the text: each top-level key with its value's compact text, in file order. A key
// that comes twice keeps its first place and its last value.
bool SaveStore::Parse(const std::string& text) {
  members_.clear();
  index_.clear();
  if (NestingDepth(text) > kMaxDepth || !nlohmann::json::accept(text)) return false;
  // A byte-order mark, as some editors write, is allowed before the object, as the JSON reader allows it.
  size_t i = SkipSpace(text, text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0);
  if (i >= text.size() || text[i] != '{') return false;
  i = SkipSpace(text, i + 1);
  if (text[i] == '}') return true;
  for (;;) {
    const size_t keyEnd = StringEnd(text, i);
    std::string key = text.substr(i + 1, keyEnd - i - 2);
    if (key.find('\\') != std::string::npos) {  // escapes: let the JSON reader decode them
      const auto decoded = nlohmann::json::parse(text.begin() + static_cast<std::ptrdiff_t>(i),
                                                 text.begin() + static_cast<std::ptrdiff_t>(keyEnd), nullptr, false);
      if (!decoded.is_string()) return false;
      key = decoded.get<std::string>();
    }
    i = SkipSpace(text, SkipSpace(text, keyEnd) + 1);  // past the ':'
    std::string value;
    i = CopyValue(text, i, value);
    Put(key, std::move(value), false);
    if (text[i] == '}') return true;
    i = SkipSpace(text, i + 1);  // past the ','
  }
}

bool SaveStore::MoveAside(const std::string& why) const {
  for (int n = 1; n <= kMaxCopies; ++n) {
    const fs::path aside = AsideName(file_, n);
    struct stat st {};
    if (::lstat(aside.c_str(), &st) == 0 || errno != ENOENT) continue;
    std::error_code ec;
    fs::rename(file_, aside, ec);
    if (ec) {
      LogLine(file_.string() + " " + why + "; could not move it aside: " + ec.message());
      return false;
    }
    LogLine(file_.string() + " " + why + "; kept it as " + aside.filename().string() + " and started afresh");
    return true;
  }
  LogLine(file_.string() + " " + why + "; too many corrupt copies beside it");
  return false;
}

bool SaveStore::OpenWrite(std::string_view root) {
  if (!Open(root)) return false;
  std::string why;
  switch (ReadFileBounded(file_.string(), kMaxSaveFileBytes, held_, why)) {
    case FileRead::Missing:
      break;
    case FileRead::Read:
      if (Parse(held_)) break;
      why = "was not a JSON object";
      [[fallthrough]];
    case FileRead::Unreadable:
      held_.clear();
      members_.clear();
      index_.clear();
      if (!MoveAside(why)) return false;
      break;
  }
  mode_ = Mode::Writing;
  return true;
}

bool SaveStore::Write(std::string_view key, int value) {
  if (mode_ != Mode::Writing) return false;
  Put(key, std::to_string(value), false);
  return true;
}

bool SaveStore::Write(std::string_view key, float value) {
  if (mode_ != Mode::Writing) return false;
  if (!std::isfinite(value)) {
    LogLine("refused non-finite value for key \"" + std::string(key) + "\"");
    return false;
  }
  // The shortest text that reads back as this float; a double would widen 0.4f to 0.4000000059604645.
  char buf[32];
  auto [end, err] = std::to_chars(buf, buf + sizeof buf, value);
  if (err != std::errc()) return false;
  Put(key, std::string(buf, end), false);
  return true;
}

bool SaveStore::Write(std::string_view key, std::string_view value) {
  if (mode_ != Mode::Writing) return false;
  Put(key, std::string(value), true);
  return true;
}

bool SaveStore::KeepCopyAside(std::string_view why) {
  if (mode_ != Mode::Writing) return false;
  if (held_.empty()) return true;
  for (int n = 1; n <= kMaxCopies; ++n) {
    const fs::path aside = AsideName(file_, n);
    int err = 0;
    if (WriteNewFile(aside, held_, err)) {
      LogLine(file_.string() + " " + std::string(why) + "; kept a copy as " + aside.filename().string() +
              " before saving over it");
      held_.clear();
      return true;
    }
    if (err != EEXIST) {
      LogLine("could not keep a copy of " + file_.string() + " as " + aside.filename().string() + ": " +
              Errno(err) + "; not saving over it");
      return false;
    }
  }
  LogLine("too many corrupt copies beside " + file_.string() + "; not saving over it");
  return false;
}

bool SaveStore::Serialise(std::string& out) const {
  try {
    out = "{";
    bool first = true;
    for (const Member& m : members_) {
      if (!first) out += ',';
      first = false;
      out += PlainAscii(m.key) ? '"' + m.key + '"' : nlohmann::json(m.key).dump();
      out += ':';
      out += m.rawString ? nlohmann::json(m.text).dump() : m.text;
    }
    out += '}';
    return true;
  } catch (const nlohmann::json::exception& e) {
    // Invalid UTF-8 in a written key or string ends up here.
    LogLine("could not serialise " + file_.string() + ": " + e.what());
    return false;
  }
}

bool SaveStore::Commit() {
  if (mode_ != Mode::Writing) return false;
  std::string bytes;
  if (!Serialise(bytes)) return false;

  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    LogLine("could not create " + folder_.string() + ": " + ec.message());
    return false;
  }
  fs::path tmp = file_;
  tmp += ".tmp";
  // A leftover from a crash, or a link someone placed there: removed, never followed.
  struct stat st {};
  if (::lstat(tmp.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
      LogLine(tmp.string() + " " + KindOfFile(st.st_mode) + " in the way; not saving");
      return false;
    }
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
      LogLine("could not remove the stale " + tmp.string() + ": " + Errno(errno));
      return false;
    }
  }
  int err = 0;
  if (!WriteNewFile(tmp, bytes, err)) {
    LogLine("could not write " + tmp.string() + ": " + Errno(err));
    return false;
  }
  fs::rename(tmp, file_, ec);
  if (ec) {
    LogLine("could not replace " + file_.string() + ": " + ec.message());
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(folder_);
  return true;
}

bool SaveStore::OpenRead(std::string_view root) {
  if (!Open(root)) return false;
  std::string text, why;
  switch (ReadFileBounded(file_.string(), kMaxSaveFileBytes, text, why)) {
    case FileRead::Missing:
      return false;
    case FileRead::Unreadable:
      LogLine(file_.string() + " " + why);
      return false;
    case FileRead::Read:
      if (!Parse(text)) {
        LogLine(file_.string() + " was not a JSON object");
        members_.clear();
        index_.clear();
        return false;
      }
      break;
  }
  mode_ = Mode::Reading;
  return true;
}

bool SaveStore::Read(std::string_view key, std::string& text) const {
  if (mode_ != Mode::Reading) return false;
  auto it = index_.find(std::string(key));
  if (it == index_.end()) return false;
  const Member& m = members_[it->second];
  if (m.text.empty() || m.text[0] != '"') {
    text = m.text;
    return true;
  }
  const auto value = nlohmann::json::parse(m.text, nullptr, false);
  if (!value.is_string()) return false;
  text = value.get<std::string>();
  return true;
}

}  // namespace engine
