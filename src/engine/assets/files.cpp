/*
 * Finds files by trying a relative name against the search paths and roots, and reads them whole.
 * Those two lists are process-wide state behind `lookup`, and the calls that take a relative name
 * all go through `resolve`. Results are not cached, so a change to either list counts from the
 * next call. `readFile` takes a path found earlier and does not touch the lists.
 */
#include "engine/assets/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr size_t kReadChunk = size_t{64} * 1024;

struct Lookup {
  std::vector<std::string> roots;
  std::vector<std::string> searchPaths;
};

// Built on first use, so it is ready even for a call made while other statics are being
// initialised.
Lookup& lookup() {
  static Lookup state;
  return state;
}

bool isFile(const fs::path& p) {
  // With an error code a missing or unreachable path is simply not a file, instead of an
  // exception. A folder does not count either.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

void setRoots(std::vector<std::string> roots) {
  lookup().roots = std::move(roots);
}

const std::vector<std::string>& roots() {
  return lookup().roots;
}

void addSearchPath(std::string path) {
  auto& paths = lookup().searchPaths;
  // A path added twice keeps its first place in the order.
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
}

void clearSearchPaths() {
  lookup().searchPaths.clear();
}

std::optional<std::string> resolve(std::string_view path) {
  if (path.empty()) return std::nullopt;
  // Written out plainly, so that a file reached through "../" has the same full path as by name.
  fs::path wanted = fs::path(path).lexically_normal();
  if (wanted.is_absolute()) {
    if (isFile(wanted)) return wanted.string();
    return std::nullopt;
  }
  const Lookup& state = lookup();
  // Without roots the working folder is the only root.
  static const std::vector<std::string> kWorkingFolder{"."};
  const std::vector<std::string>& roots = state.roots.empty() ? kWorkingFolder : state.roots;
  // Search paths form the outer loop: with roots A and B and search paths X and Y, the order is
  // A/X, B/X, A/Y, B/Y, then A and B. An earlier search path thus wins even when its file lies in
  // a later root.
  for (const std::string& sub : state.searchPaths) {
    for (const std::string& root : roots) {
      fs::path candidate = (fs::path(root) / sub / wanted).lexically_normal();
      if (isFile(candidate)) return candidate.string();
    }
  }
  for (const std::string& root : roots) {
    fs::path candidate = (fs::path(root) / wanted).lexically_normal();
    if (isFile(candidate)) return candidate.string();
  }
  return std::nullopt;
}

bool exists(std::string_view path) {
  return resolve(path).has_value();
}

std::optional<std::vector<uint8_t>> readFile(const std::string& fullPath) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fullPath.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t chunk[kReadChunk];
  for (size_t n = 0; (n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;)
    bytes.insert(bytes.end(), chunk, chunk + n);
  // `fread` returns 0 both at the end and on an error, so only this tells them apart; a partly
  // read file is dropped. An empty file gives an empty vector, not nothing.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

std::optional<std::vector<uint8_t>> readBytes(std::string_view path) {
  std::optional<std::string> full = resolve(path);
  if (!full) return std::nullopt;
  return readFile(*full);
}

std::optional<std::string> readText(std::string_view path) {
  std::optional<std::vector<uint8_t>> bytes = readBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::string directoryOf(std::string_view path) {
  size_t slash = path.find_last_of('/');
  // A bare file name gives empty text, so the result can be put in front of another name either
  // way.
  if (slash == std::string_view::npos) return {};
  return std::string(path.substr(0, slash + 1));
}

}  // namespace engine::files
