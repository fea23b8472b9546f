#pragma once
// Named save roots, each one compact JSON object in <storeFolder>/<root>.json.
// Every call returns false on failure and leaves the file as it was; callers stop at the first false.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr const char* kSaveStoreFolder = "saves";  // inside the data folder

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path storeFolder);

  bool Exists(std::string_view root) const;

  // Starts from what the root holds. A file that is not a JSON object is moved aside
  // to <file>.corrupt<N> so the player's next save still works.
  bool OpenWrite(std::string_view root);
  bool Write(std::string_view key, int value);
  bool Write(std::string_view key, float value);
  bool Write(std::string_view key, std::string_view value);
  // Writes <file>.tmp, syncs it and renames it over the file: a crash leaves the old file whole.
  bool Commit();

  bool OpenRead(std::string_view root);
  // Numbers as their JSON text, strings without quotes.
  bool Read(std::string_view key, std::string& text) const;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  enum class Mode { Closed, Writing, Reading };

  bool PathFor(std::string_view root, std::filesystem::path& path) const;
  bool MoveAside(const std::filesystem::path& path) const;
  bool Serialise(std::string& out) const;

  std::filesystem::path folder_;
  std::filesystem::path file_;  // the open root's file
  Mode mode_ = Mode::Closed;
  nlohmann::ordered_json doc_;
  // Floats keep their shortest single-precision text; a double would widen 0.4f to 0.4000000059604645.
  std::unordered_map<std::string, std::string> floatText_;
};

}  // namespace engine
