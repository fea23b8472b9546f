#pragma once
// One line per problem on stderr, prefixed so it can be told apart from other layers.
#include <cstdarg>
#include <cstdio>

namespace engine {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
inline void PhysicsLog(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fputs("[physics] ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  va_end(args);
}

}  // namespace engine
