#pragma once

#include <optional>
#include <string>

/// Where the game's files are, whatever the working directory.
namespace host::paths {

/// The folder holding the running executable, with a trailing slash.
std::string executableFolder();
/// The baker's output: assets/ beside the executable (build/<preset>/assets/).
std::string bakedAssets();
/// The save under the user's data folder: $XDG_DATA_HOME/quintaro/save.db, or
/// ~/.local/share/quintaro/save.db.
std::string defaultSave();

/// Makes the folder of `file` if it is missing and checks that a file can be written there. Returns
/// the sentence that says what is wrong, or nothing when the folder is fine.
std::optional<std::string> checkWritableFolder(const std::string& file);

}  // namespace host::paths
