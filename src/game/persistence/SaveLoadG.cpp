#include "game/persistence/SaveLoadG.h"

#include <charconv>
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

// The saved ints, in file order after "Sensitivity".
struct IntKey {
  const char* key;
  int* field;
};
const IntKey kIntKeys[] = {{"Level", &VariblesGlobal::Level},
                           {"Achievement1", &VariblesGlobal::Achievement1},
                           {"Achievement2", &VariblesGlobal::Achievement2},
                           {"Achievement3", &VariblesGlobal::Achievement3},
                           {"Achievement4", &VariblesGlobal::Achievement4}};

}  // namespace

void SaveLoadG::Start() {
  if (engine::Engine::Get().saves().Exists(kRoot)) {
    LoadData();
  } else {
    SaveData();
  }
}

void SaveLoadG::SaveData() {
  engine::SaveStore& store = engine::Engine::Get().saves();
  if (!store.OpenWrite(kRoot)) return;
  if (!store.Write("Sensitivity", VariblesGlobal::Sensitivity)) return;
  for (const IntKey& k : kIntKeys) {
    if (!store.Write(k.key, *k.field)) return;
  }
  store.Commit();
}

void SaveLoadG::LoadData() {
  engine::SaveStore& store = engine::Engine::Get().saves();
  if (!store.OpenRead(kRoot)) return;
  std::string text;
  if (!store.Read("Sensitivity", text) || !ParseFloat(text, VariblesGlobal::Sensitivity)) return;
  for (const IntKey& k : kIntKeys) {
    if (!store.Read(k.key, text) || !ParseInt(text, *k.field)) return;
  }
  SaveData();
}
