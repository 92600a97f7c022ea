/*
 * Manages the files around a save: it takes the lock, moves damaged saves out of the way, and
 * copies or deletes saves. Failures of the lock, move and copy come back as return values, while
 * deletion ignores them.
 */
#include "engine/store/save_files.h"

#include <fcntl.h>
#include <stdio.h>  // NOLINT(modernize-deprecated-headers): renameat2 is glibc's, declared here
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine::save_files {
namespace {

/// Renames without ever replacing an existing file.
bool moveNoReplace(const std::string& from, const std::string& to) {
  // The kernel checks the target and renames in one step, so a file created in between is not
  // overwritten. `errno` is left for the caller to read.
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

std::string lockPath(const std::string& save) {
  return save + ".lock";
}

std::string backupPath(const std::string& save) {
  return save + ".bak";
}

int lock(const std::string& save, std::string& error) {
  const std::string path = lockPath(save);
  // `O_CLOEXEC` keeps a program started by exec from inheriting the descriptor, and with it the
  // lock.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "Cannot create the save file's lock " + path + ": " + std::strerror(errno) + ".";
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because `close` may change `errno`.
    const int cause = errno;
    ::close(fd);
    error = cause == EWOULDBLOCK ? "The save file " + save + " is in use by another copy of the game."
                                 : "Cannot lock the save file " + save + ": " + std::strerror(cause) + ".";
    return -1;
  }
  return fd;
}

void unlock(int fd) {
  // Closing the descriptor releases the lock; the lock file itself stays on disk.
  if (fd >= 0) ::close(fd);
}

std::optional<std::string> setAside(const std::string& save) {
  // A handful of earlier damaged saves may lie here already; each keeps its own name.
  constexpr int kMaxSetAside = 1000;
  for (int n = 1; n <= kMaxSetAside; ++n) {
    const std::string target = save + ".damaged-" + std::to_string(n);
    if (!moveNoReplace(save, target)) {
      // Only a taken name leads to the next number. Any other error, such as a missing save, ends
      // the search.
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    for (const char* suffix : kCompanions) {
      std::error_code ignored;
      // SQLite finds these files by the database's name, so they take the same number:
      // "<save>.damaged-2" goes with "<save>.damaged-2-wal".
      if (std::filesystem::exists(save + suffix, ignored)) moveNoReplace(save + suffix, target + suffix);
    }
    return target;
  }
  return std::nullopt;
}

bool copyWhole(const std::string& from, const std::string& to) {
  // Lies in the target's own directory, so the final rename stays within one file system and
  // replaces the target in one step.
  const std::string temporary = to + ".part";
  std::error_code error;
  std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return std::rename(temporary.c_str(), to.c_str()) == 0;
}

void removeWithCompanions(const std::string& save) {
  std::error_code ignored;
  std::filesystem::remove(save, ignored);
  for (const char* suffix : kCompanions) std::filesystem::remove(save + suffix, ignored);
}

}  // namespace engine::save_files
