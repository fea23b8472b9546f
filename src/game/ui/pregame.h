#pragma once
// The mode screen: every visit starts in classic; a mode button ticks its image and sets the mode;
// start shows the loading panel and then asks for the chapter screen every frame until it comes.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene_io/Registry.h"

class pregame : public engine::Component {
 public:
  std::string ImgCheck;    // sprite look of the chosen mode's image
  std::string ImgUnCheck;  // sprite look of the others

  void Start() override;
  void Update() override;

  void SelectGhost();
  void SelectClassic();
  void SelectHard();
  void SelectEasy();
  void StartGame();

  // Unticks "Ghost", "Easy", "Classic" and "Hard", then ticks the named one.
  void MarkSelected(const std::string& imageName);

  static void Describe(engine::ClassBuilder<pregame>& c) {
    c.Field("ImgCheck", &pregame::ImgCheck)
        .Field("ImgUnCheck", &pregame::ImgUnCheck)
        .Method("SelectGhost", &pregame::SelectGhost)
        .Method("SelectClassic", &pregame::SelectClassic)
        .Method("SelectHard", &pregame::SelectHard)
        .Method("SelectEasy", &pregame::SelectEasy)
        .Method("StartGame", &pregame::StartGame);
  }

 private:
  void Select(const char* imageName, int mode, const std::string& description);
  void SetSprite(const std::string& imageName, const std::string& sprite);

  bool start_ = false;  // start pressed: keep asking for the chapter screen
};
