#include "game/persistence/SaveLoadG.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/SaveStore.h"
#include "game/state/VariblesGlobal.h"

namespace {

// The whole text must be the number, as the store hands it over ("3" is a valid float).
bool ParseFloat(const std::string& text, float& out) {
  float v = 0.0f;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (err != std::errc() || end != text.data() + text.size()) return false;
  out = v;
  return true;
}

bool ParseInt(const std::string& text, int& out) {
  int v = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (err != std::errc() || end != text.data() + text.size()) return false;
  out = v;
  return true;
}

// The saved keys in file order: "Sensitivity" (a float), then the ints.
constexpr std::size_t kKeyCount = 6;
const char* const kKeys[kKeyCount] = {"Sensitivity", "Level", "Achievement1", "Achievement2", "Achievement3",
                                      "Achievement4"};
constexpr std::size_t kIntCount = kKeyCount - 1;
int* const kIntFields[kIntCount] = {&VariblesGlobal::Level, &VariblesGlobal::Achievement1,
                                    &VariblesGlobal::Achievement2, &VariblesGlobal::Achievement3,
                                    &VariblesGlobal::Achievement4};

// The sensitivity of a new process. The field is constant-initialised, so it holds its start
// value before this line runs.
const float kStartSensitivity = VariblesGlobal::Sensitivity;

// What this process knows of the file.
bool gRead = false;   // the progress was read (or found missing) in this process
std::string gUnread;  // non-empty: the file holds values the record lacks, and why

// The six saved values, outside the record.
struct Progress {
  float sensitivity = 0.0f;
  int ints[kIntCount] = {};

  static Progress FromRecord() {
    Progress p;
    p.sensitivity = VariblesGlobal::Sensitivity;
    for (std::size_t k = 0; k < kIntCount; ++k) p.ints[k] = *kIntFields[k];
    return p;
  }
  void ToRecord() const {
    VariblesGlobal::Sensitivity = sensitivity;
    for (std::size_t k = 0; k < kIntCount; ++k) *kIntFields[k] = ints[k];
  }
};

enum class KeyRead { Ok, Missing, Bad };

// Key `k` of the open root into `p`; on failure `why` says what was wrong, for the log.
KeyRead ReadKey(const engine::SaveStore& store, std::size_t k, Progress& p, std::string& why) {
  const std::string key = std::string("\"") + kKeys[k] + "\"";
  std::string text;
  if (!store.Read(kKeys[k], text)) {
    why = "it has no " + key;
    return KeyRead::Missing;
  }
  if (k == 0 ? ParseFloat(text, p.sensitivity) : ParseInt(text, p.ints[k - 1])) return KeyRead::Ok;
  constexpr std::size_t kShown = 40;  // of a bad value
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  why = key + " holds " + text + ", not " + (k == 0 ? "a number" : "an int");
  return KeyRead::Bad;
}

// A save that comes before any load of this process (a scene without this component) first takes
// what the file holds, so it cannot write a new process's zeros over the player's progress. Every
// key that parses is taken: the level and the achievements only ever rise, so the higher value
// wins; a sensitivity the player changed in this process wins over the stored one.
void TakeStoredProgress(engine::SaveStore& store) {
  gRead = true;
  if (!store.Exists(SaveLoadG::kRoot) || !store.OpenRead(SaveLoadG::kRoot)) return;
  Progress stored = Progress::FromRecord();
  for (std::size_t k = 0; k < kKeyCount; ++k) {
    std::string why;
    if (ReadKey(store, k, stored, why) == KeyRead::Bad && gUnread.empty()) gUnread = "did not load whole: " + why;
  }
  if (VariblesGlobal::Sensitivity == kStartSensitivity) VariblesGlobal::Sensitivity = stored.sensitivity;
  for (std::size_t k = 0; k < kIntCount; ++k) *kIntFields[k] = std::max(*kIntFields[k], stored.ints[k]);
}

}  // namespace

void SaveLoadG::Start() {
  if (engine::Engine::Get().saves().Exists(kRoot)) {
    LoadData();
  } else {
    SaveData();
  }
}

void SaveLoadG::Reset() {
  gRead = false;
  gUnread.clear();
}

void SaveLoadG::SaveData() {
  engine::SaveStore& store = engine::Engine::Get().saves();
  if (!gRead) TakeStoredProgress(store);
  if (!store.OpenWrite(kRoot)) return;
  if (!gUnread.empty()) {
    if (!store.KeepCopyAside(gUnread)) return;
    gUnread.clear();
  }
  if (!store.Write(kKeys[0], VariblesGlobal::Sensitivity)) return;
  for (std::size_t k = 0; k < kIntCount; ++k) {
    if (!store.Write(kKeys[k + 1], *kIntFields[k])) return;
  }
  store.Commit();
}

void SaveLoadG::LoadData() {
  engine::SaveStore& store = engine::Engine::Get().saves();
  gRead = true;
  if (!store.OpenRead(kRoot)) return;
  // Read into a copy of the record and stored back whole: each key read before the first failure
  // ends up in the record and the rest keep their values, as if each were stored the moment it was read.
  Progress loaded = Progress::FromRecord();
  std::string why;
  std::size_t n = 0;
  while (n < kKeyCount && ReadKey(store, n, loaded, why) == KeyRead::Ok) ++n;
  loaded.ToRecord();
  gUnread.clear();
  if (n == kKeyCount) {
    SaveData();
    return;
  }
  // Keys at or after the failure that the file does hold were not read: the next save keeps a copy.
  std::string text;
  for (std::size_t k = n; k < kKeyCount; ++k) {
    if (store.Read(kKeys[k], text)) {
      gUnread = "did not load whole: " + why;
      break;
    }
  }
}
