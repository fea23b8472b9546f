#pragma once
// The way every escape ends a chapter: the escape's achievement and the level it earns are saved,
// the loading panel covers the screen, the chime plays (and is still heard in the ending) and the
// ending scene loads. The car, the boat and the bridge differ only in the values they pass.
#include <string>

// level: the progress level the escape earns; a higher level already reached is kept.
// achievement: the VariblesGlobal achievement of this escape, set to 1.
// ending: the scene loaded last.
void LeaveChapter(int level, int& achievement, const std::string& ending);
