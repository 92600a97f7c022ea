/*
 * Parses a layout file into flat lists that nodes and timelines refer to by index. parseLayout
 * reads the sheets, then Parser walks the tree from "root", adding each node ahead of its children
 * and turning its "frames" into sorted key tracks. Fields that belong to a node's type are passed
 * along unchecked, to be read when the node is built. The timeline's length comes last, as it
 * depends on the keys found on the way.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/animation/json_fields.h"
#include "engine/animation/layout_data.h"

namespace engine {

namespace {

/// Deeper than any screen needs; it keeps a runaway file from exhausting the stack.
constexpr int kMaxDepth = 64;

// Maps the names allowed inside "frames" to properties; another name there is an error.
constexpr std::array<std::pair<const char*, KeyedProperty>, 8> kProperties{{
    {"position", KeyedProperty::Position},
    {"scale", KeyedProperty::Scale},
    {"rotation", KeyedProperty::Rotation},
    {"opacity", KeyedProperty::Opacity},
    {"color", KeyedProperty::Color},
    {"visible", KeyedProperty::Visible},
    {"picture", KeyedProperty::Picture},
    {"z", KeyedProperty::Z},
}};

/// The fields every node has; the rest belong to the node's type.
constexpr std::array kCommonFields{"type",  "name",  "tag",      "position", "anchor",
                                   "size",  "scale", "rotation", "visible",  "opacity",
                                   "color", "z",     "children", "frames"};

// The range is checked before the cast, which drops any fraction: 127.9 becomes 127.
uint8_t toOpacity(const JsonFields& f, float value) {
  if (value < 0 || value > 255) f.fail("opacity must be from 0 to 255");
  return static_cast<uint8_t>(value);
}

Keyframe parseKey(const JsonFields& key, KeyedProperty property, const char* name) {
  Keyframe k;
  // The default of -1 lets a missing frame fail the same check as a negative one.
  k.frame = key.integer("frame", -1);
  if (k.frame < 0) key.fail(fmt::format("a '{}' key needs a 'frame' of 0 or more", name));
  // This must come before the lookup below, because operator[] on a const JSON object requires the
  // key to exist.
  if (!key.has("value")) key.fail(fmt::format("a '{}' key needs a 'value'", name));
  const nlohmann::json& value = key.object()["value"];
  // These values have nothing in between to blend, so they hold until the next key, and an "ease"
  // written on them is not read.
  bool stepped = property == KeyedProperty::Visible || property == KeyedProperty::Picture ||
                 property == KeyedProperty::Z;
  k.ease = stepped ? Ease::Step : key.ease("ease");
  switch (property) {
    case KeyedProperty::Position:
    case KeyedProperty::Scale:
      k.vec = key.toVec2(value, name);
      break;
    case KeyedProperty::Color:
      k.color = key.toColor(value, name);
      break;
    case KeyedProperty::Visible:
      if (!value.is_boolean()) key.fail("a 'visible' value must be true or false");
      k.vec.x = value.get<bool>() ? 1 : 0;
      break;
    case KeyedProperty::Picture:
      if (!value.is_string()) key.fail("a 'picture' value must be a string");
      k.picture = value.get<std::string>();
      break;
    case KeyedProperty::Z:
      k.vec.x = static_cast<float>(key.integer("value", 0));
      break;
    case KeyedProperty::Rotation:
    case KeyedProperty::Opacity:
      if (!value.is_number()) key.fail(fmt::format("a '{}' value must be a number", name));
      k.vec.x = value.get<float>();
      // Called only for its range check; the key keeps its value as a float, fraction included.
      if (property == KeyedProperty::Opacity) toOpacity(key, k.vec.x);
      break;
  }
  return k;
}

// Appends to `out_`, where `nodes` and `keyed` grow together so that one index serves both.
class Parser {
 public:
  Parser(const std::string& file, LayoutData& out) : file_(file), out_(out) {}

  // A node's index is the list's size before it is added. A root with children A and C, where A
  // holds B, gives root 0, A 1, B 2 and C 3, and the root's children are 1 and 3.
  void node(const nlohmann::json& json, int depth) {
    auto index = static_cast<uint32_t>(out_.nodes.size());
    std::string where = fmt::format("node #{}", index);
    // The name is read ahead of the checked fields so that their errors can use it. A value that
    // is no object keeps its number and is refused by the JsonFields constructor.
    if (json.is_object() && json.contains("name") && json["name"].is_string()) {
      where = fmt::format("node '{}'", json["name"].get<std::string>());
    }
    if (depth > kMaxDepth)
      throw AssetError(file_, fmt::format("{}: nested deeper than {}", where, kMaxDepth));
    JsonFields f(file_, where, json);

    NodeEntry entry;
    entry.type = f.text("type", "node");
    entry.name = f.text("name", "");
    // Set only when written, so that the builder can tell "not given" from a real value and leave
    // the node's own default.
    if (f.has("tag")) entry.tag = f.integer("tag", 0);
    entry.position = f.vec2("position", {});
    if (f.has("anchor")) entry.anchor = f.vec2("anchor", {});
    if (f.has("size")) {
      Vec2 s = f.vec2("size", {});
      if (s.x < 0 || s.y < 0) f.fail("'size' must not be negative");
      entry.size = Size{s.x, s.y};
    }
    entry.scale = f.vec2("scale", {1, 1});
    entry.rotation = f.number("rotation", 0);
    entry.visible = f.boolean("visible", true);
    entry.opacity = toOpacity(f, f.number("opacity", 255));
    entry.color = f.color("color", colors::kWhite);
    entry.z = f.integer("z", 0);
    entry.fields = nlohmann::json::object();
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (std::find(kCommonFields.begin(), kCommonFields.end(), it.key()) == kCommonFields.end()) {
        entry.fields[it.key()] = it.value();
      }
    }
    // The node goes in before its children, which fixes its index; `entry` is moved from and must
    // not be used afterwards.
    out_.nodes.push_back(std::move(entry));
    out_.keyed.push_back(false);

    if (f.has("frames")) frames(f, index);
    for (const nlohmann::json& child : f.array("children")) {
      auto childIndex = static_cast<uint32_t>(out_.nodes.size());
      node(child, depth + 1);
      // The node is looked up again by index because the recursive call may have grown the vector
      // and moved its elements, which would leave a kept reference dangling.
      out_.nodes[index].children.push_back(childIndex);
    }
  }

 private:
  void frames(const JsonFields& f, uint32_t index) {
    const nlohmann::json& frames = f.object()["frames"];
    if (!frames.is_object()) f.fail("'frames' must be an object of keyed properties");
    for (auto it = frames.begin(); it != frames.end(); ++it) {
      const auto* found = std::find_if(kProperties.begin(), kProperties.end(),
                                       [&](const auto& p) { return it.key() == p.first; });
      if (found == kProperties.end()) f.fail(fmt::format("cannot key '{}'", it.key()));
      // A track needs at least one key: back() below and the front() in segmentAt rely on it.
      if (!it->is_array() || it->empty()) f.fail(fmt::format("'{}' keys must be a non-empty list", it.key()));
      KeyTrack track{.node = index, .property = found->second, .keys = {}};
      for (const nlohmann::json& key : *it) {
        track.keys.push_back(parseKey(JsonFields(file_, f.where(), key), found->second, found->first));
      }
      // Keys may be written in any order, but segmentAt needs them rising. The stable sort keeps
      // keys on the same frame in written order, so the later one is held from that frame on.
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
      out_.length = std::max(out_.length, track.keys.back().frame);
      out_.tracks.push_back(std::move(track));
    }
    out_.keyed[index] = true;
  }

  const std::string& file_;
  LayoutData& out_;
};

}  // namespace

LayoutData parseLayout(const std::string& file, std::string_view text) {
  nlohmann::json doc = parseJsonFile(file, text);
  JsonFields top(file, "", doc);
  LayoutData data;
  data.file = file;
  for (const nlohmann::json& sheet : top.array("sheets")) {
    if (!sheet.is_string()) top.fail("'sheets' must list file names");
    data.sheets.push_back(sheet.get<std::string>());
  }
  if (!top.has("root")) top.fail("'root' is missing");
  Parser(file, data).node(doc["root"], 0);
  // The builder makes the root a LayoutRoot without looking at its type, so another type would be
  // silently lost.
  if (data.nodes.front().type != "node") top.fail("the root must be a plain node");
  // "length" can extend the timeline but not cut it: with a last key at 40, a length of 60 gives
  // 60 and a length of 30 still gives 40.
  data.length = std::max(data.length, top.integer("length", 0));
  if (data.length < 0) top.fail("'length' must not be negative");
  return data;
}

}  // namespace engine
