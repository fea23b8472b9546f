#pragma once
// Nav problems go to the engine log as one line each, prefixed so they can be told apart from other layers.
#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

__attribute__((format(printf, 1, 2))) inline void NavLog(const char* format, ...) {
  char text[256];
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  log::Line(std::string("nav: ") + text);
}

}  // namespace engine
