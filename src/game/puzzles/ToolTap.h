#pragma once
// A tap that wants something in the hand. Within reach, a press with it counts as the tap rule says; a press
// without it tells the player what is missing (dropped while another message is on screen). Out of reach a
// press does nothing at all. The release is the plain tap rule: what is in the hand is not asked again.
#include <string>

#include "game/items/TapComponent.h"

class ToolTap : public TapComponent {
 public:
  void OnPointerDown() override;

 protected:
  // `sentence` is a VariblesGlobalText key, read at the press so the current language shows.
  ToolTap(float reach, const char* tool, const std::string* sentence)
      : TapComponent(reach), tool_(tool), sentence_(sentence) {}

  // The selected object is the tool; a class that wants more asks for it here too.
  virtual bool Equipped() const;

 private:
  const char* tool_;              // VariblesGlobal::SelectObject that does the job
  const std::string* sentence_;
};
