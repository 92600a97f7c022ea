#pragma once

#include <optional>
#include <string>

/// The files that sit beside a save: its lock, the last good copy, and damaged saves set aside.
namespace engine::save_files {

/// The companion files of an SQLite database in WAL mode.
inline constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string lockPath(const std::string& save);
std::string backupPath(const std::string& save);

/// Takes the save's lock for the life of this process or until `unlock`; returns the held descriptor,
/// or -1 with `error` set. The lock goes with the process, however it ends.
int lock(const std::string& save, std::string& error);
void unlock(int fd);

/// Moves the save and its companions to the first free name "<save>.damaged-N", never replacing a
/// file. Returns the new name, or nothing when the save could not be moved.
std::optional<std::string> setAside(const std::string& save);

/// Copies `from` to `to` through a temporary file, so that `to` is either absent or whole.
bool copyWhole(const std::string& from, const std::string& to);

void removeWithCompanions(const std::string& save);

}  // namespace engine::save_files
