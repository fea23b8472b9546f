#pragma once
// An invisible volume that helps once: the first time the player walks in, it says its sentence
// (or opens its panel) and is gone, even if a message box already on screen swallowed the sentence.
// Hunters and anything else not tagged "Player" pass through without using it up.
// HelpCar, HelpDiraPol, HelpSafeZona, HelpSafeZona2 and HelpShkaff are its scene classes.
#include <string>

#include "engine/core/Component.h"

struct HintKind {
  const char* className;
  std::string* sentence;  // VariblesGlobalText key; null when the hint opens a panel instead
  const char* panel;      // UI resource put on "Canvas", named after its last path part; null for none
};

class HintVolume : public engine::Component {
 public:
  const HintKind& kind() const { return kind_; }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  explicit HintVolume(const HintKind& kind) : kind_(kind) {}

  static const HintKind kCar;
  static const HintKind kDiraPol;
  static const HintKind kSafeZona;
  static const HintKind kSafeZona2;
  static const HintKind kShkaff;

 private:
  const HintKind& kind_;
};
