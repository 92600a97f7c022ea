#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/base/handle.h"

namespace engine {

/// Files of one format, each read and parsed once, then shared from the cache by path.
template <class Data>
class ParsedFiles {
 public:
  using Parse = Data (*)(const std::string& file, std::string_view text);

  /// `missing` is the reason given for a file that cannot be read ("no such layout file").
  ParsedFiles(Parse parse, const char* missing) : parse_(parse), missing_(missing) {}

  Ref<const Data> load(std::string_view path) {
    if (auto it = parsed_.find(path); it != parsed_.end()) return it->second;
    std::string file(path);
    std::optional<std::string> text = files::readText(path);
    if (!text) throw AssetError(file, missing_);
    auto data = make<const Data>(parse_(file, *text));
    parsed_.emplace(std::move(file), data);
    return data;
  }

  void clear() { parsed_.clear(); }

 private:
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Parse parse_;
  const char* missing_;
  std::unordered_map<std::string, Ref<const Data>, PathHash, std::equal_to<>> parsed_;
};

}  // namespace engine
