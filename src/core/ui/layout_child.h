#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/animation/layout.h"
#include "engine/assets/asset_error.h"

namespace quintaro {

/// The node of a layout that a screen looks up by name, below `under` (the root when null) at any
/// depth. A layout that lacks it, or has it as another kind of node, is an AssetError naming the
/// file and the node.
template <class T>
engine::Ref<T> layoutChild(const engine::LayoutRoot& root, std::string_view name,
                           const engine::Node* under = nullptr) {
  engine::Ref<engine::Node> node = (under ? under : &root)->findByName(name);
  auto typed = std::dynamic_pointer_cast<T>(node);
  if (!typed) {
    throw engine::AssetError(root.file(), node ? fmt::format("node '{}' is of the wrong kind", name)
                                               : fmt::format("no node '{}'", name));
  }
  return typed;
}

}  // namespace quintaro
