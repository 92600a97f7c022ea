#pragma once

// What the tests of the world map's baked pages share: the names a page looks its parts up by,
// and the pictures its layout shows.

#include <set>
#include <string>
#include <string_view>

#include "core/map/pages/page_table.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace engine::testing {

/// Decoded bytes that one page's pictures may take.
inline constexpr size_t kPageTextureBudget = 24u << 20;

/// `pattern` ("Sprite_%d") with its number.
inline std::string named(std::string_view pattern, int number) {
  std::string name(pattern);
  name.replace(name.find("%d"), 2, std::to_string(number));
  return name;
}

/// How many of the range's names are children of `root`.
inline int countNamed(const Node& root, const quintaro::map::NameRange& range) {
  int found = 0;
  for (int i = range.first; i <= range.last; ++i)
    found += root.childByName(named(range.pattern, i)) != nullptr;
  return found;
}

/// The textures the sprites under `node` show.
inline void collectTextures(const Node& node, std::set<const Texture*>& out) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->spriteFrame()) {
    out.insert(sprite->spriteFrame()->texture.get());
  }
  for (const Ref<Node>& child : node.children()) collectTextures(*child, out);
}

/// The paths of the pictures the sprites under `node` show.
inline std::set<std::string> picturesShown(const Node& node) {
  std::set<const Texture*> textures;
  collectTextures(node, textures);
  std::set<std::string> paths;
  for (const Texture* texture : textures) paths.insert(texture->path());
  return paths;
}

}  // namespace engine::testing
