#pragma once
// Reads data files whole, but only plain files of a bounded size: a directory, a FIFO or a link to
// a device (/dev/zero) sitting where a file is expected must fail with a reason, not block or grow
// memory without end.
#include <cstddef>
#include <string>

namespace engine {

// False, with `why` saying what the path is ("no such file", "is a directory", "is not a regular
// file", "is larger than N bytes" or the system's reason), when `path` is not a readable regular
// file of at most `maxBytes`.
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string* why);

// True when `path` names a regular file (links followed).
bool IsRegularFile(const std::string& path);

}  // namespace engine
