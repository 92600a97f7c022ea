/*
 * Works out where the executable, the assets and the save lie, and tests the save folder by
 * creating and deleting a file in it.
 */
#include "host/paths.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace host::paths {

namespace fs = std::filesystem;

std::string executableFolder() {
  // SDL allocates this string, so it is copied and then freed with SDL_free.
  char* base = SDL_GetBasePath();
  if (!base) return "./";
  std::string folder = base;
  SDL_free(base);
  return folder;
}

std::string bakedAssets() {
  return executableFolder() + "assets/";
}

std::string defaultSave() {
  const char* data = std::getenv("XDG_DATA_HOME");
  fs::path root;
  // A variable that is set but empty counts as unset; without HOME as well, the path starts at the
  // working directory.
  if (data && *data) {
    root = data;
  } else {
    const char* home = std::getenv("HOME");
    root = fs::path(home && *home ? home : ".") / ".local" / "share";
  }
  return (root / "quintaro" / "save.db").string();
}

std::optional<std::string> checkWritableFolder(const std::string& file) {
  // Made absolute first because a bare name such as save.db has an empty parent path.
  fs::path folder = fs::absolute(fs::path(file)).parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "cannot make the save folder " + folder.string() + ": " + error.message();
  // A probe file is the only sure test: permissions, read-only mounts and quotas all show here.
  std::string probe = (folder / ".quintaro-write-XXXXXX").string();
  // mkstemp replaces the X's in place, so probe then holds the real name that unlink needs.
  int fd = mkstemp(probe.data());
  if (fd < 0) return "cannot write in the save folder " + folder.string() + ": " + std::strerror(errno);
  close(fd);
  unlink(probe.c_str());
  return std::nullopt;
}

}  // namespace host::paths
