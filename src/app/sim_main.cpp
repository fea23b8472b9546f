// tarnwick-sim: the game without a window. Loads a scene, plays an input script with a fixed
// frame time and prints what happens as JSON lines (see the README for the commands).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "OptionValues.h"
#include "frontend/headless/Runner.h"

namespace {

constexpr int kMaxScreenSide = 16384;  // pixels; the largest screen any GL driver draws

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: tarnwick-sim [--scene NAME] [--script FILE|-] [--seed N] [--dt SECONDS]\n"
               "                    [--data-dir DIR] [--language NAME] [--screen WxH] [--seconds T]\n"
               "                    [--probe-url URL] [--trace-objects] [--help]\n"
               "  --scene NAME      first scene (default main)\n"
               "  --script FILE|-   input script to play, - for standard input\n"
               "  --seed N          seed of the shared random generator, 0..4294967295 (default 1)\n"
               "  --dt SECONDS      fixed frame time, more than 0 and at most 1 (default 1/60)\n"
               "  --data-dir DIR    folder for the save file (default a temporary one, removed at the end)\n"
               "  --language NAME   device language by its English name (German)\n"
               "  --screen WxH      screen size in pixels, each side 1..16384 (default 1920x1080)\n"
               "  --seconds T       how long to run without a script, 0 or more (default one frame)\n"
               "  --probe-url URL   the address the connectivity check fetches\n"
               "  --trace-objects   also print objects created and destroyed\n"
               "  --help            this text\n");
}

// One line on standard error and the exit status for a refused command line.
int Refuse(const std::string& why) {
  std::fprintf(stderr, "tarnwick-sim: %s\n", why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  headless::RunnerOptions options;
  std::string scriptFile;
  double seconds = 0.0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) std::exit(Refuse(a + " needs a value"));
      return argv[++i];
    };
    double number = 0;
    long long whole = 0;
    if (a == "--scene") options.scene = value();
    else if (a == "--script") scriptFile = value();
    else if (a == "--seed") {
      if (!app::ReadWhole(value(), 0, 4294967295LL, whole)) return Refuse("--seed expects a whole number 0..4294967295");
      options.seed = static_cast<unsigned>(whole);
    } else if (a == "--dt") {
      if (!app::ReadNumber(value(), 0.0, 1.0, number) || number <= 0.0) return Refuse("--dt must be in (0, 1]");
      options.dt = static_cast<float>(number);
    } else if (a == "--data-dir") options.dataDir = value();
    else if (a == "--language") options.language = value();
    else if (a == "--probe-url") options.probeUrl = value();
    else if (a == "--seconds") {
      if (!app::ReadNumber(value(), 0.0, 1e9, seconds)) return Refuse("--seconds expects a number of seconds, 0 or more");
    } else if (a == "--trace-objects") options.traceObjects = true;
    else if (a == "--screen") {
      if (!app::ReadSize(value(), kMaxScreenSide, options.screenWidth, options.screenHeight))
        return Refuse("--screen expects WxH, each side 1..16384, e.g. 1920x1080");
    } else if (a == "--help" || a == "-h") {
      Usage(stdout);
      return 0;
    } else {
      Refuse("unknown option " + a);
      Usage(stderr);
      return 2;
    }
  }

  std::string script;
  if (scriptFile == "-") {
    std::stringstream ss;
    ss << std::cin.rdbuf();
    script = ss.str();
  } else if (!scriptFile.empty()) {
    // A folder opens like a file and reads as nothing: it would run as an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(scriptFile, ec)) return Refuse("cannot read script " + scriptFile + ": is a directory");
    std::ifstream in(scriptFile);
    if (!in) return Refuse("cannot read script " + scriptFile + ": " + std::strerror(errno));
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return Refuse("cannot read script " + scriptFile + ": " + std::strerror(errno));
    script = ss.str();
  }

  headless::Runner runner(options, std::cout);
  // A script that starts with dump sees the state before the first frame.
  if (!runner.Start()) {
    std::fprintf(stderr, "tarnwick-sim: %s\n", runner.error().c_str());
    return 1;
  }
  if (!script.empty()) {
    if (!runner.RunScript(script)) {
      std::fprintf(stderr, "tarnwick-sim: %s\n", runner.error().c_str());
      return 1;
    }
  } else if (seconds > 0.0) {
    if (!runner.RunSeconds(static_cast<float>(seconds))) {
      std::fprintf(stderr, "tarnwick-sim: --seconds is too long to count in frames\n");
      return 2;
    }
  } else {
    runner.RunFrames(1);  // the scene's components start on its first frame; without it nothing would
  }
  std::cout.flush();
  return 0;
}
