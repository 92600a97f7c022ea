#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/base/geometry.h"

namespace engine {

/// The properties a layout timeline can key.
enum class KeyedProperty : uint8_t { Position, Scale, Rotation, Opacity, Color, Visible, Picture, Z };

/// One key: the value at `frame`, and the curve towards the next key. Only the field that suits the
/// property is used: `vec` for position and scale, `vec.x` for rotation, opacity, visibility and z.
struct Keyframe {
  int frame = 0;
  Ease ease = Ease::Linear;
  Vec2 vec;
  Color3B color;
  std::string picture;
};

/// The keys of one property of one node, in rising frame order.
struct KeyTrack {
  uint32_t node = 0;  // index into LayoutData::nodes
  KeyedProperty property = KeyedProperty::Position;
  std::vector<Keyframe> keys;
};

/// One node of a layout file as parsed: what every node has, plus the type's own fields kept as
/// they were written, for the type's builder to read.
struct NodeEntry {  // NOLINT(bugprone-exception-escape): its moves are nlohmann::json's, noexcept
  std::string type;
  std::string name;
  std::optional<int> tag;
  Vec2 position;
  std::optional<Vec2> anchor;
  std::optional<Size> size;
  Vec2 scale{1, 1};
  float rotation = 0;
  bool visible = true;
  uint8_t opacity = 255;
  Color3B color;
  int z = 0;
  nlohmann::json fields;
  std::vector<uint32_t> children;  // indices into LayoutData::nodes
};

/// A whole layout file, parsed once and shared by every node tree and timeline made from it.
struct LayoutData {
  std::string file;
  /// Depth first, the root at index 0.
  std::vector<NodeEntry> nodes;
  std::vector<KeyTrack> tracks;
  /// Sheets to load before the nodes are built.
  std::vector<std::string> sheets;
  /// The last frame of the timeline.
  int length = 0;
  /// Whether any track keys the node (so that the tree keeps a handle to it for the timeline).
  std::vector<bool> keyed;
};

/// Parses a layout file's text; a mistake is an AssetError naming the file and the node.
LayoutData parseLayout(const std::string& file, std::string_view text);

}  // namespace engine
