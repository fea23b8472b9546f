#pragma once
// Shows a sentence in the message box. At most one box exists: while "infobox" is on screen a new
// sentence is dropped, not queued. Callers pass a key of VariblesGlobalText read at the call.
#include <string>

void ShowMessage(const std::string& sentence);
