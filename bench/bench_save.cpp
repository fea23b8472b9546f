// Loading and saving a large save file: one pass over the text, so time grows with its size only.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/SaveStore.h"

namespace {

namespace fs = std::filesystem;

// A save folder holding "save.txt.json" with the six saved keys and `extra` foreign ones.
struct LargeSave {
  explicit LargeSave(int extra) {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-bench-save-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder = pattern;
    std::string text =
        R"({"Sensitivity":1.2,"Level":2,"Achievement1":1,"Achievement2":0,"Achievement3":1,"Achievement4":0)";
    for (int i = 0; i < extra; ++i) text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    text += '}';
    bytes = text.size();
    std::ofstream(folder / "save.txt.json", std::ios::binary) << text;
  }
  ~LargeSave() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  fs::path folder;
  size_t bytes = 0;
};

constexpr const char* kKeys[] = {"Sensitivity",  "Level",        "Achievement1",
                                 "Achievement2", "Achievement3", "Achievement4"};

// The load: open the root for reading and read the six keys.
void BM_LoadSave(benchmark::State& state) {
  LargeSave save(static_cast<int>(state.range(0)));
  engine::SaveStore store(save.folder);
  std::string text;
  for (auto _ : state) {
    bool ok = store.OpenRead("save.txt");
    for (const char* key : kKeys) ok = ok && store.Read(key, text);
    if (!ok) state.SkipWithError("the save did not load");
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(save.bytes));
  state.counters["keys"] = static_cast<double>(state.range(0) + 6);
}
BENCHMARK(BM_LoadSave)->Arg(0)->Arg(1000)->Arg(10000)->Arg(65000)->Unit(benchmark::kMillisecond);

// One settings press: open for writing (which reads the file), write the six keys, commit.
void BM_SaveOverLargeSave(benchmark::State& state) {
  LargeSave save(static_cast<int>(state.range(0)));
  engine::SaveStore store(save.folder);
  for (auto _ : state) {
    bool ok = store.OpenWrite("save.txt") && store.Write("Sensitivity", 1.2f);
    for (int k = 1; k < 6; ++k) ok = ok && store.Write(kKeys[k], k == 1 ? 2 : 0);
    if (!ok || !store.Commit()) state.SkipWithError("the save failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(save.bytes));
}
BENCHMARK(BM_SaveOverLargeSave)->Arg(0)->Arg(65000)->Unit(benchmark::kMillisecond);

}  // namespace
