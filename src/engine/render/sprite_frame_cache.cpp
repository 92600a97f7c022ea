/*
 * Parses sheets into frames and indexes them twice: by frame name for lookups and by sheet path
 * for removal. The addSpriteFrames overloads differ only in where the texture comes from; they end
 * in addSheet, which reads and checks the whole sheet before it touches either map. Both maps
 * share the same frames by handle. No lock guards them, so callers must stay on one thread.
 */
#include "engine/render/sprite_frame_cache.h"

#include <fmt/format.h>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/assets/plist.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

/// Reads one frame entry of a sheet; `sheet` and `name` name it in errors.
Ref<SpriteFrame> readFrame(const std::string& sheet, const std::string& name, const Value& entry,
                           const Ref<Texture>& texture) {
  auto fail = [&](std::string_view reason) -> AssetError {
    return {sheet, fmt::format("frame \"{}\": {}", name, reason)};
  };
  if (!entry.isMap()) throw fail("not a dictionary");
  for (const char* key : {"x", "y", "width", "height"}) {
    if (!entry[key].isNumber()) throw fail(fmt::format("\"{}\" is missing or not a number", key));
  }
  auto frame = make<SpriteFrame>();
  frame->name = name;
  frame->texture = texture;
  frame->rect = {{entry["x"].asFloat(), entry["y"].asFloat()},
                 {entry["width"].asFloat(), entry["height"].asFloat()}};
  frame->rotated = entry["rotated"].asBool();
  frame->offset = {entry["offsetX"].asFloat(), entry["offsetY"].asFloat()};
  // A turned frame lies on its side in the texture, so its shown size swaps the two sides: a
  // stored 30x50 rect is shown as 50x30. This is also the original size when the sheet gives none,
  // which means nothing was trimmed.
  Size shown = frame->rotated ? Size{frame->rect.size.height, frame->rect.size.width} : frame->rect.size;
  frame->originalSize = {entry["originalWidth"].asFloat(shown.width),
                         entry["originalHeight"].asFloat(shown.height)};

  // The rect is checked as stored, not as shown, because that is the area the texture must
  // contain. Touching the edge is allowed: x 96 with width 32 fits a texture 128 wide, x 97 does
  // not.
  const Rect& r = frame->rect;
  if (r.size.width <= 0 || r.size.height <= 0) throw fail("has no area");
  if (r.minX() < 0 || r.minY() < 0 || r.maxX() > static_cast<float>(texture->width()) ||
      r.maxY() > static_cast<float>(texture->height())) {
    throw fail(fmt::format("lies outside its {}x{} texture", texture->width(), texture->height()));
  }
  if (frame->originalSize.width < shown.width || frame->originalSize.height < shown.height) {
    throw fail("its original size is smaller than the frame");
  }
  return frame;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

void SpriteFrameCache::addSpriteFrames(std::string_view sheetPath) {
  addSheet(sheetPath, nullptr, {});
}

void SpriteFrameCache::addSpriteFrames(std::string_view sheetPath, std::string_view texturePath) {
  addSheet(sheetPath, nullptr, texturePath);
}

void SpriteFrameCache::addSpriteFrames(std::string_view sheetPath, const Ref<Texture>& texture) {
  // readFrame asks the texture for its size, so an empty handle has to stop here.
  if (!texture) throw AssetError(std::string(sheetPath), "no texture given for the sheet");
  addSheet(sheetPath, &texture, {});
}

// A non-null `given` wins, then a non-empty `texturePath`, then the name inside the sheet, which
// is taken relative to the sheet's directory.
void SpriteFrameCache::addSheet(std::string_view sheetPath, const Ref<Texture>* given,
                                std::string_view texturePath) {
  std::string sheet(sheetPath);
  Value root = plist::read(sheetPath);
  if (!root.isMap()) throw AssetError(sheet, "a sheet is a dictionary");
  const Value& entries = root["frames"];
  if (!entries.isMap()) throw AssetError(sheet, "no \"frames\" dictionary");

  Ref<Texture> texture;
  if (given) {
    texture = *given;
  } else if (!texturePath.empty()) {
    texture = TextureCache::instance().get(texturePath);
  } else {
    const std::string& named = root["texture"].asString();
    if (named.empty()) throw AssetError(sheet, "no \"texture\" named");
    texture = TextureCache::instance().get(files::directoryOf(sheetPath) + named);
  }

  // Read every frame before changing anything, so that a bad sheet adds nothing.
  std::vector<Ref<SpriteFrame>> frames;
  frames.reserve(entries.size());
  for (const auto& [name, entry] : entries.asMap()) frames.push_back(readFrame(sheet, name, entry, texture));

  // Must come before the new list is stored, because it needs the old one to know which names to
  // take away. Reloading a sheet thus also drops names it no longer has.
  removeSpriteFrames(sheetPath);
  for (const Ref<SpriteFrame>& f : frames) frames_[f->name] = f;
  sheets_[sheet] = std::move(frames);
}

// Paths are compared as text, without resolving them, so a sheet must be named as it was when
// added.
bool SpriteFrameCache::hasSheet(std::string_view sheetPath) const {
  return sheets_.find(sheetPath) != sheets_.end();
}

Ref<SpriteFrame> SpriteFrameCache::frame(std::string_view name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

// Does nothing for a sheet that is not loaded.
void SpriteFrameCache::removeSpriteFrames(std::string_view sheetPath) {
  auto sheet = sheets_.find(sheetPath);
  if (sheet == sheets_.end()) return;
  for (const Ref<SpriteFrame>& f : sheet->second) {
    // Only the name's own entry: a later sheet may have taken the name over.
    auto it = frames_.find(f->name);
    if (it != frames_.end() && it->second == f) frames_.erase(it);
  }
  sheets_.erase(sheet);
}

void SpriteFrameCache::clear() {
  frames_.clear();
  sheets_.clear();
}

}  // namespace engine
