#include "engine/store/SaveStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

void LogLine(const std::string& line) { log::Line("[save store] " + line); }

bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Our saves are flat; a file nested deeper than this is not one of ours, and printing a value
// of it back (Read, Commit) would recurse once per level until the stack runs out.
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

bool ParseObject(const std::string& text, nlohmann::ordered_json& doc) {
  if (NestingDepth(text) > kMaxDepth) return false;
  doc = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  return doc.is_object();
}

bool WriteAndSync(const std::filesystem::path& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// Makes the rename itself survive a power cut; a failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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

bool SaveStore::MoveAside(const std::filesystem::path& path) const {
  constexpr int kMaxCopies = 10000;  // corrupt copies kept beside one root
  for (int n = 1; n <= kMaxCopies; ++n) {
    std::filesystem::path aside = path;
    aside += ".corrupt" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(aside, ec) || ec) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      LogLine("could not move unreadable " + path.string() + " aside: " + ec.message());
      return false;
    }
    LogLine(path.string() + " was not a JSON object; kept it as " + aside.filename().string() +
            " and started afresh");
    return true;
  }
  LogLine("too many corrupt copies beside " + path.string());
  return false;
}

bool SaveStore::OpenWrite(std::string_view root) {
  mode_ = Mode::Closed;
  floatText_.clear();
  doc_ = nlohmann::ordered_json::object();
  if (!PathFor(root, file_)) return false;

  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) {
    std::string text;
    if (!ReadWholeFile(file_, text) || !ParseObject(text, doc_)) {
      if (!MoveAside(file_)) return false;
      doc_ = nlohmann::ordered_json::object();
    }
  }
  mode_ = Mode::Writing;
  return true;
}

bool SaveStore::Write(std::string_view key, int value) {
  if (mode_ != Mode::Writing) return false;
  std::string k(key);
  doc_[k] = value;
  floatText_.erase(k);
  return true;
}

bool SaveStore::Write(std::string_view key, float value) {
  if (mode_ != Mode::Writing) return false;
  if (!std::isfinite(value)) {
    LogLine("refused non-finite value for key \"" + std::string(key) + "\"");
    return false;
  }
  char buf[32];
  auto [end, err] = std::to_chars(buf, buf + sizeof buf, value);
  if (err != std::errc()) return false;
  std::string k(key);
  doc_[k] = static_cast<double>(value);
  floatText_[k] = std::string(buf, end);
  return true;
}

bool SaveStore::Write(std::string_view key, std::string_view value) {
  if (mode_ != Mode::Writing) return false;
  std::string k(key);
  doc_[k] = std::string(value);
  floatText_.erase(k);
  return true;
}

bool SaveStore::Serialise(std::string& out) const {
  try {
    out = "{";
    bool first = true;
    for (const auto& [key, value] : doc_.items()) {
      if (!first) out += ',';
      first = false;
      out += nlohmann::ordered_json(key).dump();
      out += ':';
      auto f = floatText_.find(key);
      out += f != floatText_.end() ? f->second : value.dump();
    }
    out += '}';
    return true;
  } catch (const nlohmann::ordered_json::exception& e) {
    // Invalid UTF-8 in a written string ends up here.
    LogLine("could not serialise " + file_.string() + ": " + e.what());
    return false;
  }
}

bool SaveStore::Commit() {
  if (mode_ != Mode::Writing) return false;
  std::string bytes;
  if (!Serialise(bytes)) return false;

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    LogLine("could not create " + folder_.string() + ": " + ec.message());
    return false;
  }
  std::filesystem::path tmp = file_;
  tmp += ".tmp";
  if (!WriteAndSync(tmp, bytes)) {
    LogLine("could not write " + tmp.string() + ": " + std::strerror(errno));
    std::filesystem::remove(tmp, ec);
    return false;
  }
  std::filesystem::rename(tmp, file_, ec);
  if (ec) {
    LogLine("could not replace " + file_.string() + ": " + ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  SyncFolder(folder_);
  return true;
}

bool SaveStore::OpenRead(std::string_view root) {
  mode_ = Mode::Closed;
  floatText_.clear();
  doc_ = nlohmann::ordered_json::object();
  if (!PathFor(root, file_)) return false;
  std::string text;
  if (!ReadWholeFile(file_, text)) return false;
  if (!ParseObject(text, doc_)) {
    doc_ = nlohmann::ordered_json::object();
    return false;
  }
  mode_ = Mode::Reading;
  return true;
}

bool SaveStore::Read(std::string_view key, std::string& text) const {
  if (mode_ != Mode::Reading) return false;
  auto it = doc_.find(std::string(key));
  if (it == doc_.end()) return false;
  text = it->is_string() ? it->get<std::string>() : it->dump();
  return true;
}

}  // namespace engine
