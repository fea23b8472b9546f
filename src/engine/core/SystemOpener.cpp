#include "engine/core/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kOpener = "xdg-open";

// The opener exits as soon as it has handed the address on; collect the ones that have,
// so repeated opens leave no zombies behind. Never blocks the frame.
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

void ReapFinished() {
  auto& children = Children();
  std::erase_if(children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool OpenWithSystemOpener(std::string_view url) {
  ReapFinished();
  // A leading '-' would read as one of the opener's options rather than an address.
  if (url.empty() || url.front() == '-') {
    log::Line("OpenURL: refused the address \"" + std::string(url) + "\"");
    return false;
  }
  std::string program = kOpener;
  std::string address(url);
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int err = ::posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
  if (err != 0) {
    log::Line(std::string("OpenURL: could not start ") + kOpener + ": " + std::strerror(err));
    return false;
  }
  Children().push_back(pid);
  return true;
}

}  // namespace engine
