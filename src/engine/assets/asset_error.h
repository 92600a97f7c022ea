#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A missing or malformed asset. It names the file and, where there is one, the node or entry, and
/// ends the game with that message; the tables and sounds for which the game has a fallback are
/// logged instead.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& reason)
      : std::runtime_error(file + ": " + reason), file_(file) {}
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace engine
