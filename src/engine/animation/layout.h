#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/layout_data.h"
#include "engine/animation/timeline.h"
#include "engine/scene/node.h"

namespace engine {

/// The root of a node tree built from a layout file. It keeps weak handles to the nodes its file's
/// timeline keys, so a timeline run on it finds them even after the screen has moved them elsewhere.
/// Every node of the tree cascades its opacity and colour to its children.
class LayoutRoot : public Node {
 public:
  explicit LayoutRoot(Ref<const LayoutData> data);

  const LayoutData& data() const { return *data_; }
  const std::string& file() const { return data_->file; }
  /// The node built for the file's node `index`, while it lives; only keyed nodes are kept.
  Ref<Node> keyedNode(uint32_t index) const;

 private:
  friend class LayoutBuilder;
  Ref<const LayoutData> data_;
  std::vector<Weak<Node>> keyed_;
};

/// The first node below `root`, at any depth, with the given tag (untagged nodes match nothing).
Ref<Node> findByTag(const Node& root, int tag);

/// Layout files: parsed once and cached, built into a fresh tree on every call.
namespace layouts {

/// The node tree of a layout file. A missing or malformed file is an AssetError naming the file
/// and, where it lies in one, the node.
Ref<LayoutRoot> createNode(std::string_view path);
/// The timeline of a layout file, to run on a tree built from the same file.
Ref<Timeline> createTimeline(std::string_view path);
/// The parsed file, from the cache.
Ref<const LayoutData> load(std::string_view path);
void clearCache();

}  // namespace layouts

/// Shows a picture on a node that has one (a sprite or an image): a loaded sheet's frame of that
/// name, or else the picture file. Used for the "picture" field and for keyed pictures.
void setNodePicture(Node& node, std::string_view picture);

}  // namespace engine
