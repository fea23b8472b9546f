/*
 * Loads the current language's sentences into static strings that other code can read by name.
 * Keys() is the bridge between the two sides: it pairs each key name with the address of its
 * string, and a row's position doubles as the index into the texts of every sentence table.
 * Start() writes through those pointers twice, first from table 0 and then from the table whose
 * name matches the chosen language. Reset() clears through the same pointers. The strings are
 * shared by all instances, so the last Start() to run decides what everyone reads.
 */
#include "game/state/VariblesGlobalText.h"

#include "engine/core/Application.h"
#include "game/state/VariblesGlobal.h"

// Storage for the statics declared in the header. A new key needs its declaration, a definition
// here, a row in Keys() and an entry at the same position in the sentence tables, with
// game::kTextKeyCount raised to match.
std::string VariblesGlobalText::Text1;
std::string VariblesGlobalText::Text2;
std::string VariblesGlobalText::Text3;
std::string VariblesGlobalText::Text4;
std::string VariblesGlobalText::Text5;
std::string VariblesGlobalText::Text6;
std::string VariblesGlobalText::Text7;
std::string VariblesGlobalText::Text8;
std::string VariblesGlobalText::Text9;
std::string VariblesGlobalText::Text10;
std::string VariblesGlobalText::Text11;
std::string VariblesGlobalText::Text12;
std::string VariblesGlobalText::Text13;
std::string VariblesGlobalText::Text14;
std::string VariblesGlobalText::Text15;
std::string VariblesGlobalText::Text16;
std::string VariblesGlobalText::Text17;
std::string VariblesGlobalText::Text18;
std::string VariblesGlobalText::Text19;
std::string VariblesGlobalText::Text20;
std::string VariblesGlobalText::Text21;
std::string VariblesGlobalText::Text22;
std::string VariblesGlobalText::Text23;
std::string VariblesGlobalText::Text24;
std::string VariblesGlobalText::Text25;
std::string VariblesGlobalText::Text26;
std::string VariblesGlobalText::Text27;
std::string VariblesGlobalText::Text28;
std::string VariblesGlobalText::Text29;
std::string VariblesGlobalText::Text30;
std::string VariblesGlobalText::Text31;
std::string VariblesGlobalText::Text32;
std::string VariblesGlobalText::Text33;
std::string VariblesGlobalText::Text34;
std::string VariblesGlobalText::Text35;
std::string VariblesGlobalText::Text36;
std::string VariblesGlobalText::Text37;
std::string VariblesGlobalText::Text38;
std::string VariblesGlobalText::Text39;
std::string VariblesGlobalText::Text40;
std::string VariblesGlobalText::Text41;
std::string VariblesGlobalText::Text42;
std::string VariblesGlobalText::Text43;
std::string VariblesGlobalText::Text44;
std::string VariblesGlobalText::Text45;
std::string VariblesGlobalText::Text46;
std::string VariblesGlobalText::Text47;
std::string VariblesGlobalText::Text48;
std::string VariblesGlobalText::Text49;
std::string VariblesGlobalText::Text50;
std::string VariblesGlobalText::Text51;
std::string VariblesGlobalText::Text52;
std::string VariblesGlobalText::Text53;
std::string VariblesGlobalText::Text54;
std::string VariblesGlobalText::Text55;
std::string VariblesGlobalText::Text56;
std::string VariblesGlobalText::Text57;
std::string VariblesGlobalText::Text58;
std::string VariblesGlobalText::Text59;
std::string VariblesGlobalText::Text60;
std::string VariblesGlobalText::Text61;
std::string VariblesGlobalText::NO_translate1;
std::string VariblesGlobalText::NO_translate2;

// Row order is a contract with the sentence tables: Text1 is index 0, Text61 is 60, NO_translate1
// is 61 and NO_translate2 is 62. Swapping two rows would put sentences under the wrong keys
// without any error. More rows than game::kTextKeyCount do not compile, but fewer do, and they
// leave null pointers at the end that Start() and Reset() would dereference.
const std::array<VariblesGlobalText::TextKey, game::kTextKeyCount>& VariblesGlobalText::Keys() {
  // Built on the first call and kept for the rest of the process, so callers may hold on to the
  // reference.
  static const std::array<TextKey, game::kTextKeyCount> keys{{
      TextKey{"Text1", &Text1},
      TextKey{"Text2", &Text2},
      TextKey{"Text3", &Text3},
      TextKey{"Text4", &Text4},
      TextKey{"Text5", &Text5},
      TextKey{"Text6", &Text6},
      TextKey{"Text7", &Text7},
      TextKey{"Text8", &Text8},
      TextKey{"Text9", &Text9},
      TextKey{"Text10", &Text10},
      TextKey{"Text11", &Text11},
      TextKey{"Text12", &Text12},
      TextKey{"Text13", &Text13},
      TextKey{"Text14", &Text14},
      TextKey{"Text15", &Text15},
      TextKey{"Text16", &Text16},
      TextKey{"Text17", &Text17},
      TextKey{"Text18", &Text18},
      TextKey{"Text19", &Text19},
      TextKey{"Text20", &Text20},
      TextKey{"Text21", &Text21},
      TextKey{"Text22", &Text22},
      TextKey{"Text23", &Text23},
      TextKey{"Text24", &Text24},
      TextKey{"Text25", &Text25},
      TextKey{"Text26", &Text26},
      TextKey{"Text27", &Text27},
      TextKey{"Text28", &Text28},
      TextKey{"Text29", &Text29},
      TextKey{"Text30", &Text30},
      TextKey{"Text31", &Text31},
      TextKey{"Text32", &Text32},
      TextKey{"Text33", &Text33},
      TextKey{"Text34", &Text34},
      TextKey{"Text35", &Text35},
      TextKey{"Text36", &Text36},
      TextKey{"Text37", &Text37},
      TextKey{"Text38", &Text38},
      TextKey{"Text39", &Text39},
      TextKey{"Text40", &Text40},
      TextKey{"Text41", &Text41},
      TextKey{"Text42", &Text42},
      TextKey{"Text43", &Text43},
      TextKey{"Text44", &Text44},
      TextKey{"Text45", &Text45},
      TextKey{"Text46", &Text46},
      TextKey{"Text47", &Text47},
      TextKey{"Text48", &Text48},
      TextKey{"Text49", &Text49},
      TextKey{"Text50", &Text50},
      TextKey{"Text51", &Text51},
      TextKey{"Text52", &Text52},
      TextKey{"Text53", &Text53},
      TextKey{"Text54", &Text54},
      TextKey{"Text55", &Text55},
      TextKey{"Text56", &Text56},
      TextKey{"Text57", &Text57},
      TextKey{"Text58", &Text58},
      TextKey{"Text59", &Text59},
      TextKey{"Text60", &Text60},
      TextKey{"Text61", &Text61},
      TextKey{"NO_translate1", &NO_translate1},
      TextKey{"NO_translate2", &NO_translate2},
  }};
  return keys;
}

// Empties the strings but keeps their addresses, so the rows of Keys() stay valid. CurrentLanguage
// belongs to each instance and is left as it was; the sentences come back with the next Start().
void VariblesGlobalText::Reset() {
  for (const TextKey& k : Keys()) k.value->clear();
}

void VariblesGlobalText::Start() {
  // Table 0 is read without a check, so there must be at least one table.
  const auto& tables = game::TextTables();
  const auto& keys = Keys();
  // English first, always: a language that translates fewer keys must not leave the last one's behind.
  for (int i = 0; i < game::kTextKeyCount; ++i) *keys[i].value = tables[0].texts[i] ? tables[0].texts[i] : "";

  // SelectLanguage is read here and nowhere else in this class, so a language picked later changes
  // the sentences when a Start() runs again.
  CurrentLanguage = VariblesGlobal::SelectLanguage.empty() ? engine::Application::systemLanguage()
                                                           : VariblesGlobal::SelectLanguage;
  // Begins at 1 because table 0 is already in place. If no name matches, or the language is that
  // of table 0 itself, the loop runs out and the English sentences stand.
  for (size_t l = 1; l < tables.size(); ++l) {
    // The names must match exactly, including upper and lower case.
    if (CurrentLanguage != tables[l].name) continue;
    for (int i = 0; i < game::kTextKeyCount; ++i) {
      // A null entry means untranslated and keeps the English sentence; an empty string is not
      // null, so it would blank the key.
      if (tables[l].texts[i]) *keys[i].value = tables[l].texts[i];
    }
    return;
  }
}
