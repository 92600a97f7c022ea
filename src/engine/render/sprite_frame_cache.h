#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/sprite_frame.h"

namespace engine {

class Texture;

/// The frames of the loaded sheets, found by name. A sheet (docs/formats/sheet.md) lists its frames
/// and names its texture. Frames are held by handle: removing a sheet takes its names away but never
/// harms a sprite that shows one of its frames. When two sheets have a frame of one name, the one
/// added last is found.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  /// Loads a sheet and the texture it names (beside the sheet) through the texture cache. A missing
  /// or malformed sheet, or a missing texture, is an AssetError.
  void addSpriteFrames(std::string_view sheetPath);
  /// The same with the texture given by path, or already loaded.
  void addSpriteFrames(std::string_view sheetPath, std::string_view texturePath);
  void addSpriteFrames(std::string_view sheetPath, const Ref<Texture>& texture);

  bool hasSheet(std::string_view sheetPath) const;
  /// The frame of that name, or null.
  Ref<SpriteFrame> frame(std::string_view name) const;
  void removeSpriteFrames(std::string_view sheetPath);
  void clear();
  size_t frameCount() const { return frames_.size(); }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using FrameMap = std::unordered_map<std::string, Ref<SpriteFrame>, NameHash, std::equal_to<>>;

  SpriteFrameCache() = default;
  void addSheet(std::string_view sheetPath, const Ref<Texture>* given, std::string_view texturePath);

  FrameMap frames_;
  std::unordered_map<std::string, std::vector<Ref<SpriteFrame>>, NameHash, std::equal_to<>> sheets_;
};

}  // namespace engine
