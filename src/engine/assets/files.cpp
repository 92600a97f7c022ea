#include "engine/assets/files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Lookup {
  std::vector<std::string> roots;
  std::vector<std::string> searchPaths;
};

Lookup& lookup() {
  static Lookup state;
  return state;
}

bool isFile(const fs::path& p) {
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
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
}

void clearSearchPaths() {
  lookup().searchPaths.clear();
}

std::optional<std::string> resolve(std::string_view path) {
  if (path.empty()) return std::nullopt;
  fs::path wanted(path);
  if (wanted.is_absolute()) {
    if (isFile(wanted)) return wanted.string();
    return std::nullopt;
  }
  const Lookup& state = lookup();
  // Without roots the working folder is the only root.
  static const std::vector<std::string> kWorkingFolder{"."};
  const std::vector<std::string>& roots = state.roots.empty() ? kWorkingFolder : state.roots;
  for (const std::string& sub : state.searchPaths) {
    for (const std::string& root : roots) {
      fs::path candidate = fs::path(root) / sub / wanted;
      if (isFile(candidate)) return candidate.string();
    }
  }
  for (const std::string& root : roots) {
    fs::path candidate = fs::path(root) / wanted;
    if (isFile(candidate)) return candidate.string();
  }
  return std::nullopt;
}

bool exists(std::string_view path) {
  return resolve(path).has_value();
}

std::optional<std::vector<uint8_t>> readBytes(std::string_view path) {
  std::optional<std::string> full = resolve(path);
  if (!full) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> readText(std::string_view path) {
  std::optional<std::string> full = resolve(path);
  if (!full) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

std::string directoryOf(std::string_view path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return {};
  return std::string(path.substr(0, slash + 1));
}

}  // namespace engine::files
