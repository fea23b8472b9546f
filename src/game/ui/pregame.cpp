/*
 * Keeps the choice of mode in VariblesGlobal::GameMode, where it outlives this screen, and mirrors
 * it in the images and the description. The four mode buttons all go through Select, so picture,
 * number and text change together. Start sets the number and the texts but leaves the images as
 * the scene has them.
 */
#include "game/ui/pregame.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/SetUiText.h"
#include "game/ui/ShowLoadingOverlay.h"

void pregame::Start() {
  start_ = false;
  // Whatever an earlier visit chose, pressing start straight away plays classic.
  VariblesGlobal::GameMode = 1;
  SetUiText("pregame", "TextGhost", VariblesGlobalText::Text37);
  SetUiText("pregame", "TextEasy", VariblesGlobalText::Text55);
  SetUiText("pregame", "TextClassic", VariblesGlobalText::Text38);
  SetUiText("pregame", "TextHard", VariblesGlobalText::Text39);
  SetUiText("pregame", "TextStart", VariblesGlobalText::Text25);
  // The same text SelectClassic shows, to agree with mode 1 set above.
  SetUiText("pregame", "TextDesc", VariblesGlobalText::Text41);
  SetUiText("pregame", "TextTitle", VariblesGlobalText::Text43);
}

void pregame::Update() {
  if (start_) engine::LoadScene("chapters");
}

void pregame::SetSprite(const std::string& imageName, const std::string& sprite) {
  engine::GameObject* o = engine::Find(imageName);
  engine::Image* image = o ? o->GetComponent<engine::Image>() : nullptr;
  if (!image) {
    engine::log::Line("pregame: no object named \"" + imageName + "\" with an Image");
    return;
  }
  image->sprite = sprite;
}

void pregame::MarkSelected(const std::string& imageName) {
  // Clearing all four first means the previous choice need not be remembered.
  for (const char* name : {"Ghost", "Easy", "Classic", "Hard"}) SetSprite(name, ImgUnCheck);
  SetSprite(imageName, ImgCheck);
}

void pregame::Select(const char* imageName, int mode, const std::string& description) {
  MarkSelected(imageName);
  VariblesGlobal::GameMode = mode;
  SetUiText("pregame", "TextDesc", description);
}

// The mode numbers do not follow the order of the buttons: Ghost 0, Classic 1, Hard 2, Easy 3.
void pregame::SelectGhost() { Select("Ghost", 0, VariblesGlobalText::Text40); }
void pregame::SelectClassic() { Select("Classic", 1, VariblesGlobalText::Text41); }
void pregame::SelectHard() { Select("Hard", 2, VariblesGlobalText::Text42); }
void pregame::SelectEasy() { Select("Easy", 3, VariblesGlobalText::Text56); }

// The load is left to Update, so the panel is created before the scene is asked for.
void pregame::StartGame() {
  ShowLoadingOverlay();
  start_ = true;
}
