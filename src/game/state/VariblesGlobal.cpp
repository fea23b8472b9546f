/*
 * Defines the game's shared static record from a single field list. The list is a macro that takes
 * another macro and applies it to each field, and it is expanded three times: into the
 * definitions, into the assignments of Reset and into the table that Fields returns. A new field
 * therefore needs one row here and a matching static declaration in the class.
 */
#include "game/state/VariblesGlobal.h"

#include <type_traits>

#include "engine/ads/AdsSettings.h"

namespace {

// The ad identifiers belong to the release settings, never to this file.
const engine::AdsSettings& Ads() {
  // Loaded on the first call and kept, so the four ad fields get the same values at start-up and
  // at each Reset. Being local to the function, it is ready even though the first call comes while
  // the globals are still being initialised.
  static const engine::AdsSettings settings = engine::AdsSettings::FromEnvironment();
  return settings;
}

}  // namespace

// Every field once: type, name, start value. The definitions, Reset and the field list all come
// from here, so a start value can never differ between a new process and a reset.
#define VARIBLES_GLOBAL_FIELDS(X)                        \
  X(bool, MouseLookControll, true)                       \
  X(float, Sensitivity, 0.4f)                            \
  X(float, SpeedKick, 350.0f)                            \
  X(int, GameMode, 1)                                    \
  X(int, Level, 0)                                       \
  X(int, MainMenuLoadCols, 0)                            \
  X(std::string, SelectLanguage, "")                     \
  X(int, ActionDropDown, 0)                              \
  X(int, Ammo, 0)                                        \
  X(int, BankaEnergy, 0)                                 \
  X(float, EnergySpeed, 0.0f)                            \
  X(float, BankaEnergyTime, 0.0f)                        \
  X(std::string, CODEnumber, "")                         \
  X(std::string, CODEnumberGenerate, "")                 \
  X(std::string, CODEnumberGenerateOpen, "CLOSE")        \
  X(std::string, SelectObject, "")                       \
  X(std::string, SelectObjectOld, "")                    \
  X(int, Wrench, 0)                                      \
  X(int, Wrench2, 0)                                     \
  X(int, Wrench3, 0)                                     \
  X(int, Wrench4, 0)                                     \
  X(int, Camera01, 0)                                    \
  X(std::string, infoboxText, "Test")                    \
  X(int, tCanvasBlood, 0)                                \
  X(int, tCanvasUpDown, 0)                               \
  X(int, PlayerHide, 0)                                  \
  X(int, PaSee, 0)                                       \
  X(int, MaSee, 0)                                       \
  X(int, DogSee, 0)                                      \
  X(int, PartPistol, 0)                                  \
  X(int, Death, 0)                                       \
  X(bool, PositionUP, false)                             \
  X(int, carKoleso, 0)                                   \
  X(int, carBenzin, 0)                                   \
  X(int, carKluch, 0)                                    \
  X(int, game2_Gvozdi, 0)                                \
  X(bool, PauseGame, false)                              \
  X(std::string, ADapp, Ads().appId)                     \
  X(std::string, ADbanner, Ads().bannerId)               \
  X(std::string, ADinter, Ads().interstitialId)          \
  X(std::string, ADrewad, Ads().rewardedId)              \
  X(int, AdmobNPA, 0)                                    \
  X(bool, ShowADinter, false)                            \
  X(bool, ShowADinterClosed, false)                      \
  X(bool, ShowADrewad, false)                            \
  X(bool, ShowADrewadClosed, false)                      \
  X(bool, PresentWaitADrewad, false)                     \
  X(std::string, LoadScene, "")                          \
  X(bool, LoadSceneBool, false)                          \
  X(int, ADcounter, 0)                                   \
  X(int, ADrewadShowed, 0)                               \
  X(int, game2_OpenDoor, 0)                              \
  X(int, game2_PosGrandPA, 0)                            \
  X(int, game2_Final, 0)                                 \
  X(engine::Vec3, game2_meatCoor, engine::Vec3(0.0f))    \
  X(int, BadEndDog1, 0)                                  \
  X(int, BadEndNumber, 0)                                \
  X(int, Achievement1, 0)                                \
  X(int, Achievement2, 0)                                \
  X(int, Achievement3, 0)                                \
  X(int, Achievement4, 0)

// Turns X(float, Sensitivity, 0.4f) into "float VariblesGlobal::Sensitivity = 0.4f;". A start
// value may hold commas only inside parentheses, or the preprocessor takes them as further
// arguments.
#define DEFINE_FIELD(type, name, start) type VariblesGlobal::name = start;
VARIBLES_GLOBAL_FIELDS(DEFINE_FIELD)
#undef DEFINE_FIELD

void VariblesGlobal::Reset() {
// The same rows as plain assignments, so Sensitivity becomes 0.4 again. This covers the whole
// list, settings and language included, not just the state of one run.
#define RESET_FIELD(type, name, start) name = start;
  VARIBLES_GLOBAL_FIELDS(RESET_FIELD)
#undef RESET_FIELD
}

namespace {

// Maps a field's C++ type to its tag at compile time, so the tag in the list cannot drift from the
// declared type.
template <class T>
constexpr VariblesGlobal::GlobalField::Type TypeOf() {
  using Type = VariblesGlobal::GlobalField::Type;
  if constexpr (std::is_same_v<T, bool>) return Type::Bool;
  else if constexpr (std::is_same_v<T, int>) return Type::Int;
  else if constexpr (std::is_same_v<T, float>) return Type::Float;
  else if constexpr (std::is_same_v<T, std::string>) return Type::String;
  else {
    // Depends on T, so it is checked only when a type gets past the branches above. A double
    // field, for example, stops the build here instead of being listed under a wrong tag.
    static_assert(std::is_same_v<T, engine::Vec3>, "a global field of a type the list cannot describe");
    return Type::Vec3;
  }
}

}  // namespace

const std::vector<VariblesGlobal::GlobalField>& VariblesGlobal::Fields() {
// Each row becomes a name, a tag and an address. #name makes the text from the identifier itself,
// so renaming a field also renames its entry. The members are static, so the address is an
// ordinary pointer to the live value.
#define LIST_FIELD(type, name, start) GlobalField{#name, TypeOf<type>(), &VariblesGlobal::name},
  // Built once, on the first call, in the order of the rows. The entries point at the fields, so
  // the list stays valid after a Reset and shows the new values. The comma after the last entry is
  // allowed in a braced list.
  static const std::vector<GlobalField> fields{VARIBLES_GLOBAL_FIELDS(LIST_FIELD)};
#undef LIST_FIELD
  return fields;
}
