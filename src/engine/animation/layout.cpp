/*
 * Builds a fresh node tree from a cached, parsed layout. createNode refuses a file already under
 * construction, loads the sheets it lists, then lets LayoutBuilder walk the entries by index from
 * the root down. For each entry the type's builder makes the node, dress applies the common
 * fields, and the children follow. Nodes with keys are also recorded in the root, where a timeline
 * can look them up by index.
 */
#include "engine/animation/layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/animation/layout_types.h"
#include "engine/animation/parsed_files.h"
#include "engine/animation/timeline.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {

namespace {

ParsedFiles<LayoutData>& cache() {
  static ParsedFiles<LayoutData> layouts(parseLayout, "no such layout file");
  return layouts;
}

/// The files whose trees are being built, outermost first: a file that nests itself is an error,
/// not an endless recursion.
std::vector<std::string>& filesBeingBuilt() {
  static std::vector<std::string> stack;
  return stack;
}

// The wording matches the parser's `where`, so an error names a node the same way whether parsing
// or building found it.
std::string describe(const NodeEntry& entry, uint32_t index) {
  return entry.name.empty() ? fmt::format("node #{}", index) : fmt::format("node '{}'", entry.name);
}

}  // namespace

/// Turns a parsed layout into nodes, one call per tree.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(Ref<const LayoutData> data) : data_(std::move(data)) {}

  // The root is made here and not through node(), because it must be a LayoutRoot. keyed_ gets its
  // full size first, since dress writes to it by index for every keyed node.
  Ref<LayoutRoot> build() {
    root_ = make<LayoutRoot>(data_);
    root_->keyed_.resize(data_->nodes.size());
    dress(*root_, 0, /*takesSize=*/true);
    addChildren(*root_, 0);
    return root_;
  }

 private:
  Ref<Node> node(uint32_t index) {
    const NodeEntry& entry = data_->nodes[index];
    std::string where = describe(entry, index);
    const LayoutNodeType* type = layoutNodeType(entry.type);
    if (!type) throw AssetError(data_->file, fmt::format("{}: unknown type '{}'", where, entry.type));
    Ref<Node> built;
    // Errors from JsonFields already start with the file and this node, including longer places
    // such as "node 'a' play", and pass unchanged; others get that prefix.
    try {
      built = type->build(entry, JsonFields(data_->file, where, entry.fields));
    } catch (const AssetError& e) {
      // A picture or nested file that fails is reported under the node that asked for it.
      if (std::string_view(e.what()).starts_with(fmt::format("{}: {}", data_->file, where))) throw;
      throw AssetError(data_->file, fmt::format("{}: {}", where, e.what()));
    }
    dress(*built, index, type->takesSize);
    addChildren(*built, index);
    return built;
  }

  void addChildren(Node& parent, uint32_t index) {
    for (uint32_t child : data_->nodes[index].children) {
      const NodeEntry& entry = data_->nodes[child];
      if (!addLayoutChild(parent, node(child), entry.z, entry.tag.value_or(kNoTag))) {
        throw AssetError(data_->file,
                         fmt::format("{}: a page of a page view must be a widget, such as a panel",
                                     describe(entry, child)));
      }
    }
  }

  // Absent optional fields are skipped, so what the type's builder set stays. The rest are written
  // every time, with the parser's defaults when the file says nothing.
  void dress(Node& n, uint32_t index, bool takesSize) {
    const NodeEntry& entry = data_->nodes[index];
    n.setName(entry.name);
    if (entry.tag) n.setTag(*entry.tag);
    if (entry.anchor) n.setAnchor(*entry.anchor);
    if (entry.size && takesSize) n.setContentSize(*entry.size);
    n.setPosition(entry.position);
    n.setScale(entry.scale.x, entry.scale.y);
    n.setRotation(entry.rotation);
    n.setVisible(entry.visible);
    n.setOpacity(entry.opacity);
    n.setColor(entry.color);
    n.setCascadeOpacity(true);
    n.setCascadeColor(true);
    if (data_->keyed[index]) root_->keyed_[index] = refOf(&n);
  }

  Ref<const LayoutData> data_;
  Ref<LayoutRoot> root_;
};

LayoutRoot::LayoutRoot(Ref<const LayoutData> data) : data_(std::move(data)) {}

Ref<Node> LayoutRoot::keyedNode(uint32_t index) const {
  return index < keyed_.size() ? keyed_[index].lock() : nullptr;
}

// Direct children are tried before going deeper, so a direct child wins over a deeper match in an
// earlier branch. `root` itself is not tested.
Ref<Node> findByTag(const Node& root, int tag) {
  if (tag == kNoTag) return nullptr;
  if (Ref<Node> direct = root.childByTag(tag)) return direct;
  for (const Ref<Node>& c : root.children()) {
    if (Ref<Node> deep = findByTag(*c, tag)) return deep;
  }
  return nullptr;
}

namespace layouts {

Ref<const LayoutData> load(std::string_view path) {
  return cache().load(path);
}

Ref<LayoutRoot> createNode(std::string_view path) {
  auto& building = filesBeingBuilt();
  if (std::find(building.begin(), building.end(), path) != building.end()) {
    throw AssetError(std::string(path), "the layout contains itself");
  }
  Ref<const LayoutData> data = load(path);
  SpriteFrameCache& frames = SpriteFrameCache::instance();
  // Sheets must be in before building, because picture names may refer to their frames.
  for (const std::string& sheet : data->sheets) {
    if (!frames.hasSheet(sheet)) frames.addSpriteFrames(sheet);
  }
  // The path is on the stack only while its tree is built, and comes off on failure too. If a
  // nests b and b nests a, the inner call for a finds itself here; two sibling uses of b are fine.
  building.emplace_back(path);
  try {
    Ref<LayoutRoot> root = LayoutBuilder(std::move(data)).build();
    building.pop_back();
    return root;
  } catch (...) {
    building.pop_back();
    throw;
  }
}

Ref<Timeline> createTimeline(std::string_view path) {
  return make<Timeline>(load(path));
}

void clearCache() {
  cache().clear();
}

}  // namespace layouts

}  // namespace engine
