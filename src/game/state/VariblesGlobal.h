#pragma once
// The state every scene shares: plain static fields that any component reads and writes by name.
// Scene loads never touch them; GameLoad resets the per-run ones and the save file keeps a few.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

struct VariblesGlobal : engine::Component {
  // Settings
  static bool MouseLookControll;   // look by dragging; nothing turns it off
  static float Sensitivity;        // look sensitivity, steps of 0.05 (saved)
  static float SpeedKick;          // push on the death camera when a hunter catches the player
  static int GameMode;             // 0 ghost, 1 classic, 2 hard, 3 easy
  static int Level;                // highest escape reached: 1 car, 2 boat or bridge (saved)
  static int MainMenuLoadCols;     // 1 once the main menu has started in this process
  static std::string SelectLanguage;  // language picked on the panel; empty follows the device
  // The hand
  static int ActionDropDown;       // 1 or more asks the hand manager to put the held item down
  static int Ammo;                 // stun-gun charges
  static int BankaEnergy;          // energy drinks carried
  static float EnergySpeed;        // speed bonus of the drink, 0 or 2
  static float BankaEnergyTime;    // seconds left of the drink's effect
  // Puzzles
  static std::string CODEnumber;              // digits typed on the keypad, at most the last 4
  static std::string CODEnumberGenerate;      // this run's four-digit lock code
  static std::string CODEnumberGenerateOpen;  // "CLOSE" until the right code is typed, then "OPEN"
  static std::string SelectObject;            // item in the player's hand; empty for none
  static std::string SelectObjectOld;         // the held item as the hand manager last saw it
  static int Wrench;               // bolts off the first cover
  static int Wrench2;              // bolts off the second cover
  static int Wrench3;              // bolts off the third cover
  static int Wrench4;              // bolts off the fourth cover
  static int Camera01;             // 1 once the red cable of "game" is cut
  // Message
  static std::string infoboxText;  // sentence the next message box shows
  // Hand overlays, hiding, hunters
  static int tCanvasBlood;         // 1 while the blood overlay shows
  static int tCanvasUpDown;        // non-zero hides the crouch and stand icons
  static int PlayerHide;           // 1 while hiding (and during a catch)
  static int PaSee;                // 1 while the old man sees the player
  static int MaSee;                // 1 while the old woman sees the player
  static int DogSee;               // 1 while the dog sees the player
  static int PartPistol;           // stun-gun parts found
  static int Death;                // catches in this run
  static bool PositionUP;          // true standing, false crouched
  static int carKoleso;            // wheels on the car
  static int carBenzin;            // petrol poured in
  static int carKluch;             // reset with the car; nobody reads it
  static int game2_Gvozdi;         // 1 once the nails are picked up
  static bool PauseGame;           // hunters stand still while true (chapter intro)
  // Ads: identifiers come from the ads settings; the flags are kept for the record only
  static std::string ADapp;
  static std::string ADbanner;
  static std::string ADinter;
  static std::string ADrewad;
  static int AdmobNPA;             // 1 after personalised ads were refused
  static bool ShowADinter;
  static bool ShowADinterClosed;
  static bool ShowADrewad;
  static bool ShowADrewadClosed;
  static bool PresentWaitADrewad;
  static std::string LoadScene;
  static bool LoadSceneBool;
  static int ADcounter;
  static int ADrewadShowed;
  // Chapter two and the endings
  static int game2_OpenDoor;       // 1 once the door of "game2" is de-energised
  static int game2_PosGrandPA;     // old man reached the guard trigger of "game2"
  static int game2_Final;          // escape taken in chapter 2: 1 bridge, 0 boat
  static engine::Vec3 game2_meatCoor;  // home of "gm_meat", metres
  static int BadEndDog1;           // 1 once the old man's bad ending lets the dogs go
  static int BadEndNumber;         // who caught the player in hard mode: 0 old woman, 1 old man
  static int Achievement1;         // escaped by car (saved)
  static int Achievement2;         // escaped over the bridge (saved)
  static int Achievement3;         // escaped by boat (saved)
  static int Achievement4;         // turned on the radio (saved)

  // Every field back to its start value, as in a new process.
  static void Reset();

  // The fields by name, in declaration order, for the runner's dumps and for tests.
  struct GlobalField {
    const char* name;
    enum class Type { Bool, Int, Float, String, Vec3 } type;
    void* ptr;
  };
  static const std::vector<GlobalField>& Fields();
};
