#pragma once

#include <string_view>

#include "engine/animation/json_fields.h"
#include "engine/animation/layout_data.h"
#include "engine/scene/node.h"

namespace engine {

/// A kind of node that layout files may hold: how to make one from its entry. The common fields
/// (name, tag, place, looks) are applied by the loader afterwards.
struct LayoutNodeType {
  std::string_view name;
  Ref<Node> (*build)(const NodeEntry& entry, const JsonFields& fields);
  /// Whether the entry's "size" sets the node's content size (a sprite takes its picture's size).
  bool takesSize;
};

/// The type of that name, or null.
const LayoutNodeType* layoutNodeType(std::string_view name);

/// Adds a built child where its parent keeps children: a scroll view's inner container, a page
/// view's pages, or the parent itself. False when the parent cannot take it (a page that is not a
/// widget).
bool addLayoutChild(Node& parent, Ref<Node> child, int z, int tag);

}  // namespace engine
