// tarnwick-sim: the game without a window. Loads a scene, plays an input script with a fixed
// frame time and prints what happens as JSON lines (see the README for the commands).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frontend/headless/Runner.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: tarnwick-sim [--scene NAME] [--script FILE|-] [--seed N] [--dt SECONDS]\n"
               "                    [--data-dir DIR] [--language NAME] [--screen WxH] [--seconds T]\n"
               "                    [--probe-url URL] [--trace-objects]\n");
}

bool ParseScreen(const std::string& s, int& w, int& h) { return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0; }

}  // namespace

int main(int argc, char** argv) {
  headless::RunnerOptions options;
  std::string scriptFile;
  float seconds = 0.0f;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "tarnwick-sim: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    try {
      if (a == "--scene") options.scene = value();
      else if (a == "--script") scriptFile = value();
      else if (a == "--seed") options.seed = static_cast<unsigned>(std::stoul(value()));
      else if (a == "--dt") options.dt = std::stof(value());
      else if (a == "--data-dir") options.dataDir = value();
      else if (a == "--language") options.language = value();
      else if (a == "--probe-url") options.probeUrl = value();
      else if (a == "--seconds") seconds = std::stof(value());
      else if (a == "--trace-objects") options.traceObjects = true;
      else if (a == "--screen") {
        if (!ParseScreen(value(), options.screenWidth, options.screenHeight)) {
          std::fprintf(stderr, "tarnwick-sim: --screen expects WxH, e.g. 1920x1080\n");
          return 2;
        }
      } else if (a == "--help" || a == "-h") {
        Usage();
        return 0;
      } else {
        std::fprintf(stderr, "tarnwick-sim: unknown option %s\n", a.c_str());
        Usage();
        return 2;
      }
    } catch (const std::exception&) {
      std::fprintf(stderr, "tarnwick-sim: bad value for %s\n", a.c_str());
      return 2;
    }
  }
  if (!(options.dt > 0.0f && options.dt <= 1.0f)) {  // "nan" parses as a float too
    std::fprintf(stderr, "tarnwick-sim: --dt must be in (0, 1]\n");
    return 2;
  }

  std::string script;
  if (scriptFile == "-") {
    std::stringstream ss;
    ss << std::cin.rdbuf();
    script = ss.str();
  } else if (!scriptFile.empty()) {
    std::ifstream in(scriptFile);
    if (!in) {
      std::fprintf(stderr, "tarnwick-sim: cannot read script %s\n", scriptFile.c_str());
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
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
  } else if (seconds > 0.0f) {
    if (!runner.RunSeconds(seconds)) {
      std::fprintf(stderr, "tarnwick-sim: --seconds is too long to count in frames\n");
      return 2;
    }
  } else {
    runner.RunFrames(1);  // the scene's components start on its first frame; without it nothing would
  }
  std::cout.flush();
  return 0;
}
