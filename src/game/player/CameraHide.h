#pragma once
// A hiding place: a cabinet the player taps from up to 4 m to hide inside it. Hidden, the player
// looks out through the cabinet's own camera, cannot walk and is not seen by the hunters, until the
// leave button on the HUD ("icoShowMe", ShowMe) ends it. The old man or the old woman watching the
// player refuses the hiding (the dog does not), and any hiding may bring the old woman over to look.
//
// Editor keys:
//   CallGrandMA  bool, default true: a hiding here calls the old woman one time in three
//
// Looks up: "FPSController" (the reach), a Camera on its own object or else on a child (the view
// from inside; switched off at start, depth 2 in the scenes), "Canvas" for the leave button.
// Creates "UI/icoShowMe" (named "icoShowMe") and "Sound/SoundCabinet".
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene_io/Registry.h"
#include "game/items/TapComponent.h"

class CameraHide : public TapComponent {
 public:
  static constexpr float kReach = 4.0f;  // metres, press and release
  static constexpr int kCallChance = 3;  // the old woman comes on one draw of this many

  bool CallGrandMA = true;

  // Letting go of the drop button while facing a cabinet puts the item down; it does not hide the player.
  CameraHide() : TapComponent(kReach, TapRelease::DropButtonGuard) {}

  void Start() override;
  // Seen by one of the old people, the press tells the player so instead of counting.
  void OnPointerDown() override;

  void HideInCabinet();

  engine::Camera* cabinetCamera() const { return camera_.get(); }

  static void Describe(engine::ClassBuilder<CameraHide>& c) {
    c.Field("CallGrandMA", &CameraHide::CallGrandMA);
  }

 protected:
  void Interact() override { HideInCabinet(); }

 private:
  engine::CompRef<engine::Camera> camera_;  // the view from inside, off while nobody hides here
};
