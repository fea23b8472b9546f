#pragma once
// Reads data files whole, but only plain files of a bounded size: a directory, a FIFO or a link to
// a device (/dev/zero) sitting where a file is expected must fail with a reason, not block or grow
// memory without end. Scene files, sound recipes and the save file all come through here.
#include <cstddef>
#include <string>

namespace engine {

enum class FileRead { Read, Missing, Unreadable };

// Missing when nothing is at `path` (or a link points nowhere); Unreadable, with `why` saying what the
// path is ("is a directory", "is a FIFO", "is a link to something that is a character device", "is
// larger than 1 MiB", "could not be opened: <system reason>"), when it is not a readable regular file
// of at most `maxBytes`. A link to a regular file reads as that file.
FileRead ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out, std::string& why);

// The same, with a missing file counted as unreadable ("no such file").
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string* why);

// What a file of this st_mode is, in the words the reasons above use ("is a directory", "is a FIFO" ...).
std::string KindOfFile(unsigned int mode);

// True when `path` names a regular file (links followed).
bool IsRegularFile(const std::string& path);

}  // namespace engine
