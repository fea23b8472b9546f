#pragma once
// Hands an address to the desktop's own opener (xdg-open), which picks the browser or store app.
// The desktop frontend calls this from its ApplicationListener::OnOpenUrl.
#include <string_view>

namespace engine {

// Starts the opener with the address as its one argument, never through a shell.
// Returns false (with a log line) when the address is empty or the opener cannot be started.
bool OpenWithSystemOpener(std::string_view url);

}  // namespace engine
