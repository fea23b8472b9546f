/*
 * Reads a whole file into memory after checking that it is a regular file within a size limit.
 * ReadFileBounded does the work and reports three outcomes; ReadRegularFile folds them into a bool
 * with a reason. Reasons are sentence fragments without the path, for the caller to put after it.
 */
#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string Errno(int err) { return std::strerror(err); }

}  // namespace

std::string KindOfFile(unsigned int mode) {
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISFIFO(mode)) return "is a FIFO";
  if (S_ISCHR(mode)) return "is a character device";
  if (S_ISBLK(mode)) return "is a block device";
  if (S_ISSOCK(mode)) return "is a socket";
  return "is not a regular file";
}

namespace {

// 1048576 gives "1 MiB", while 1572864 is not a whole number of MiB and gives "1572864 bytes".
std::string SizeWords(std::size_t bytes) {
  constexpr std::size_t kMiB = 1u << 20;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

FileRead ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out, std::string& why) {
  out.clear();
  // Non-blocking, so a FIFO fails at the type check below instead of waiting for a writer at open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // Saved at once, because the stat call below can overwrite errno.
    const int err = errno;
    if (err == ENOENT) return FileRead::Missing;
    struct stat st {};
    why = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? KindOfFile(st.st_mode)
                                                                  : "could not be opened: " + Errno(err);
    return FileRead::Unreadable;
  }
  // Closes the descriptor on every return below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  const auto fail = [&](std::string reason) {
    // Drops what was read so far, so a failure never hands back part of a file.
    out.clear();
    why = std::move(reason);
    return FileRead::Unreadable;
  };
  struct stat st {};
  // Examines the open descriptor, not the path, so the check applies to the very file being read
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return fail("could not be examined: " + Errno(errno));
  if (!S_ISREG(st.st_mode)) {
    struct stat link {};
    // The path is looked at again only to word the reason.
    const bool viaLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    return fail(viaLink ? "is a link to something that " + KindOfFile(st.st_mode) : KindOfFile(st.st_mode));
  }
  const std::string tooLarge = "is larger than " + SizeWords(maxBytes);
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return fail(tooLarge);
  // The file may still grow while we read: read one byte past the bound to tell.
  char buf[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal interrupted the read before any data arrived, so try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("could not be read: " + Errno(errno));
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    if (out.size() > maxBytes) return fail(tooLarge);
  }
  return FileRead::Read;
}

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string* why) {
  std::string reason;
  switch (ReadFileBounded(path, maxBytes, out, reason)) {
    case FileRead::Read:
      return true;
    case FileRead::Missing:
      reason = "no such file";
      break;
    case FileRead::Unreadable:
      break;
  }
  // A null why means the caller does not want the reason.
  if (why) *why = std::move(reason);
  return false;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace engine
