/*
 * Tests the hint volumes, which speak when the player walks in and then vanish, and the radio,
 * which is switched by tapping it. Most hint tests hand the trigger event straight to the
 * components, and one lets the physics find the overlap. The radio tests listen at two places, the
 * volume on the AudioSource and the level that reaches a recording audio device. Both fixtures
 * build on TapFixture and pass results through the shared VariblesGlobal fields, so an open
 * message box must be closed before the next hint can speak.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SaveStore.h"
#include "game/items/TapFixture.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace {

struct Hint {
  const char* type;
  const char* sentence;  // null: the hint opens the safe-zone panel
};

// SetUp pairs the sentences with the text fields by index, so reordering these entries means
// changing those assignments too.
const Hint kHints[] = {
    {"HelpCar", "car can be repaired"}, {"HelpDiraPol", "board for the floor"}, {"HelpSafeZona", "safe zone"},
    {"HelpShkaff", "hide in the cabinet"}, {"HelpSafeZona2", nullptr},
};

class HintsTest : public TapFixture {
 protected:
  void SetUp() override {
    TapFixture::SetUp();
    // Each hint type reads its own field: HelpCar Text14, HelpDiraPol Text22, HelpSafeZona Text28,
    // HelpShkaff Text13. As all the sentences differ, a hint that reads the wrong field fails the
    // comparison.
    VariblesGlobalText::Text14 = kHints[0].sentence;
    VariblesGlobalText::Text22 = kHints[1].sentence;
    VariblesGlobalText::Text28 = kHints[2].sentence;
    VariblesGlobalText::Text13 = kHints[3].sentence;
    t_.Build(R"({"objects": [
      {"name": "PlayerBody", "tag": "Player", "components": [{"type": "BoxCollider"}]},
      {"name": "Hunter", "tag": "Bot", "components": [{"type": "BoxCollider"}]}
    ]})");
  }

  // The type name is spliced between two raw strings, so the pieces form valid JSON only together.
  // The visible mesh is there on purpose, to show that the hint turns it off.
  engine::GameObject* PlaceHint(const Hint& h) {
    return t_.Build(std::string(R"({"name": "Hint", "components": [{"type": ")") + h.type +
                    R"("}, {"type": "MeshRenderer"}, {"type": "BoxCollider", "isTrigger": true}]})");
  }

  // What the physics step delivers to the volume when a collider walks in.
  void Enter(engine::GameObject* hint, const std::string& who) {
    engine::Collider* c = t_.Find(who)->GetComponent<engine::Collider>();
    // Calls the handler directly, so positions do not matter and no frame passes between two
    // entries.
    t_.engine().SendToComponents(*hint, [c](engine::Component& comp) { comp.OnTriggerEnter(*c); });
  }
};

TEST_F(HintsTest, TheVolumeIsInvisibleAndSpeaksOnceToThePlayerOnly) {
  for (const Hint& h : kHints) {
    SCOPED_TRACE(h.type);
    // Held as an ObjRef because the hint is destroyed during the test: the reference then turns
    // false, where a raw pointer would dangle.
    engine::ObjRef hint = PlaceHint(h);
    t_.Frames(1);
    EXPECT_FALSE(hint->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(hint->GetComponent<engine::Collider>()->enabled());

    Enter(hint.get(), "Hunter");
    t_.Frames(1);
    EXPECT_TRUE(hint) << "a hunter does not use it up";
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(t_.Find("PanelSafeZone"), nullptr);

    Enter(hint.get(), "PlayerBody");
    // No frame lies between the two calls, so the hint still receives the second one. The panel
    // count of one below shows that it is ignored.
    Enter(hint.get(), "PlayerBody");  // a second collider of the player in the same step
    if (h.sentence) {
      EXPECT_EQ(VariblesGlobal::infoboxText, h.sentence);
      EXPECT_TRUE(MessageShown());
    } else {
      engine::GameObject* panel = t_.Find("PanelSafeZone");
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->transform().parent()->gameObject().name, "Canvas");
      int panels = 0;
      // Empty slots in the object list are skipped, and each match adds 1 as a bool.
      for (const auto& o : t_.engine().activeScene().objects()) panels += o && o->name == "PanelSafeZone";
      EXPECT_EQ(panels, 1);
      // Removed at once so that a later case starts without a panel, as its check for the hunter
      // expects.
      t_.engine().DestroyImmediate(panel);
    }
    t_.Frames(1);
    EXPECT_FALSE(hint);
    // Without this the box would stay on screen and swallow the next hint's sentence.
    CloseMessage();
  }
}

TEST_F(HintsTest, ABoxOnScreenSwallowsTheSentenceButTheHintIsStillUsedUp) {
  for (const Hint& h : kHints) {
    SCOPED_TRACE(h.type);
    VariblesGlobal::infoboxText = "earlier";
    // An object of this name is what counts as a box on screen. The text set above it must
    // survive, which shows that the hint did not write its own.
    t_.Build(R"({"name": "infobox"})");
    engine::ObjRef hint = PlaceHint(h);
    t_.Frames(1);
    Enter(hint.get(), "PlayerBody");
    t_.Frames(1);
    EXPECT_EQ(VariblesGlobal::infoboxText, "earlier");
    EXPECT_FALSE(hint);
    // The safe-zone panel does not care what else is on screen.
    EXPECT_EQ(t_.Find("PanelSafeZone") != nullptr, h.sentence == nullptr);
    if (engine::GameObject* panel = t_.Find("PanelSafeZone")) t_.engine().DestroyImmediate(panel);
    CloseMessage();
  }
}

TEST_F(HintsTest, WalkingInForRealUsesItUp) {
  VariblesGlobalText::Text14 = "car can be repaired";
  engine::GameObject* walker = t_.Build(R"({"name": "Walker", "tag": "Player", "position": [-4, 1, 0],
    "components": [{"type": "CharacterController", "radius": 0.35, "height": 1.8}]})");
  engine::ObjRef hint = t_.Build(R"({"name": "HelpCar", "position": [0, 1, 0], "components": [{"type": "HelpCar"},
    {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]})");
  // The volume spans x from -1 to 1 and the walker's edge is at -3.65, so these frames must pass
  // without a message.
  t_.Frames(2);
  EXPECT_FALSE(MessageShown());
  // Puts the walker in the middle of the volume; the frames after it let the physics step notice
  // the overlap and deliver the event.
  walker->transform().SetPosition({0.0f, 1.0f, 0.0f});
  t_.Frames(3);
  EXPECT_EQ(VariblesGlobal::infoboxText, "car can be repaired");
  EXPECT_FALSE(hint);
}

// Hears what level the music is told to play at.
class VolumeDevice : public engine::AudioDevice {
 public:
  // Hands out 7 as the voice for every sound, and SetVoiceVolume below listens to that number
  // alone. With two sources playing, the recorded level would mix them.
  int Play(const engine::AudioPlay& play) override {
    volume = play.volume;
    return 7;
  }
  void SetVoiceVolume(int voice, float v) override {
    if (voice == 7) volume = v;
  }
  // Starts at -1, a level no sound is given here, so "nothing heard yet" differs from the radio's
  // silent 0.
  float volume = -1.0f;
};

class RadioTest : public TapFixture {
 protected:
  void SetUp() override {
    // Set before anything is built, because the radio's clip starts by itself and its first Play
    // must reach this device.
    t_.engine().SetAudioDevice(&device_);
    TapFixture::SetUp();
    // The clip is placed with volume 1, so the 0 seen after the first frame comes from the radio
    // component.
    radio_ = t_.Build(R"({"name": "Radio", "position": [3, 0, 0], "components": [{"type": "RadioAchiv"},
      {"type": "AudioSource", "clip": "RadioMusic", "loop": true, "playOnAwake": true, "volume": 1}]})");
    t_.Frames(1);
    music_ = radio_->GetComponent<engine::AudioSource>();
  }
  // device_ belongs to this class and is destroyed before the engine in the base, so the engine
  // has to let go of it first.
  void TearDown() override { t_.engine().SetAudioDevice(nullptr); }

  std::filesystem::path SaveFile() { return t_.engine().saves().Folder() / "save.txt.json"; }

  VolumeDevice device_;
  engine::GameObject* radio_ = nullptr;
  engine::AudioSource* music_ = nullptr;
};

// Silence is volume 0 on a clip that keeps running, not a stopped clip. That is why both the
// volume and isPlaying are checked.
TEST_F(RadioTest, StartsSilentButPlayingAndEachReleaseInReachTogglesIt) {
  EXPECT_EQ(music_->volume, 0.0f);
  EXPECT_TRUE(music_->isPlaying());
  t_.Frames(1);
  EXPECT_EQ(device_.volume, 0.0f);

  Press(radio_);
  t_.Frames(1, 2.0f);  // a long press still counts
  Release(radio_);
  EXPECT_EQ(music_->volume, 1.0f);
  t_.Frames(1);
  EXPECT_EQ(device_.volume, 1.0f) << "the playing music is turned up, not restarted";

  Release(radio_);  // the press does not matter, only the reach at the release
  EXPECT_EQ(music_->volume, 0.0f);

  // With the radio at x = 3 this makes the distance 3.01, just out of reach. The volume is 0
  // beforehand, so a tap that counted would show as 1.
  player_->transform().SetPosition({-0.01f, 0.0f, 0.0f});
  Tap(radio_);
  EXPECT_EQ(music_->volume, 0.0f);
}

TEST_F(RadioTest, TheFirstSwitchEarnsAndSavesTheAchievementLaterOnesSaveNothing) {
  Tap(radio_);
  EXPECT_EQ(VariblesGlobal::Achievement4, 1);
  ASSERT_TRUE(std::filesystem::exists(SaveFile()));
  // Deleting the file makes any later save visible, since it would create the file again.
  std::filesystem::remove(SaveFile());
  Tap(radio_);
  Tap(radio_);
  EXPECT_EQ(VariblesGlobal::Achievement4, 1);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(RadioTest, WithoutMusicItSaysSoOnceAndTapsDoNothing) {
  // Cleared before the radio is built, so the single line expected at the end covers its start and
  // the tap together.
  engine::log::ClearKept();
  engine::GameObject* mute = t_.Build(R"({"name": "MuteRadio", "position": [1, 0, 0], "components": [{"type": "RadioAchiv"}]})");
  t_.Frames(1);
  Tap(mute);
  // The tap is within reach, one metre away, yet without a source it does not earn the
  // achievement.
  EXPECT_EQ(VariblesGlobal::Achievement4, 0);
  EXPECT_EQ(engine::log::Kept().size(), 1u);
}

}  // namespace
