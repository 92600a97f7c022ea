#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds and reads the game's files. A relative path is looked up in each search path in order,
/// then in each asset root; an absolute path is used as it stands.
namespace engine::files {

/// Folders holding the baked assets, searched in order (the driver's --assets comes first).
void setRoots(std::vector<std::string> roots);
const std::vector<std::string>& roots();
/// Sub-folders of every root that are searched before the root itself ("Sounds", ...).
void addSearchPath(std::string path);
void clearSearchPaths();

/// The full path of the first match, or nothing. The path is normal ("a/../b" is "b"), so that one
/// file has one full path, whichever way it was asked for.
std::optional<std::string> resolve(std::string_view path);
bool exists(std::string_view path);
/// The whole file, or nothing when it is missing or unreadable.
std::optional<std::vector<uint8_t>> readBytes(std::string_view path);
std::optional<std::string> readText(std::string_view path);
/// A file found already (by `resolve`), read as it stands; safe on any thread.
std::optional<std::vector<uint8_t>> readFile(const std::string& fullPath);

/// The folder part of a path, with its trailing slash ("a/b/c.png" -> "a/b/").
std::string directoryOf(std::string_view path);

}  // namespace engine::files
