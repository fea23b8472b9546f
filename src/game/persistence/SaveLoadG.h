#pragma once
// Moves the saved progress (sensitivity, level, four achievements) between the global record and
// the save root "save.txt". When its object starts it loads the file, or creates it if there is none.
#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class SaveLoadG : public engine::Component {
 public:
  void Start() override;

  // Any failure stops the operation where it happened: the store logs its own reasons. A save never
  // destroys values it did not read: before the first load of the process it reads the file first,
  // and a file that did not load whole is kept as a copy before it is saved over.
  static void SaveData();
  // Stores each key in the record as soon as it is read, then saves; stops at the first bad key.
  static void LoadData();

  // As in a new process: nothing read from the file yet.
  static void Reset();

  static constexpr const char* kRoot = "save.txt";
};
