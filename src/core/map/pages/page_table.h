#pragma once

#include <array>
#include <span>
#include <string_view>

/// What the world map knows of each of its ten pages before it builds one: the layout it comes
/// from, where its parts go and are found, its music, and the pictures it needs loaded first.
/// Page p (1 to 10) holds levels 40 (p - 1) + 1 to 40 p; pages 9 and 10 wear pages 2 and 3.
namespace quintaro::map {

inline constexpr int kPageCount = 10;
inline constexpr int kLevelsPerPage = 40;
/// A page is this many points high.
inline constexpr float kPageHeight = 3840;

/// The first level of a page.
constexpr int firstLevelOf(int page) {
  return kLevelsPerPage * (page - 1) + 1;
}

/// The tags by which the map finds a page's parts: the page node in the scroll container, its
/// background (moved into the container beside it) and its layout root, whose clouds follow it.
constexpr int pageTag(int page) {
  return 990 + page;
}
constexpr int backgroundTag(int page) {
  return pageTag(page) - 10;
}
constexpr int rootTag(int page) {
  return pageTag(page) * 10;
}
/// Cloud 1 to 4 of a page ("yun1" to "yun4").
constexpr int cloudTag(int page, int cloud) {
  return rootTag(page) + cloud;
}

/// A range of decoration names, "Sprite_%d" from `first` to `last` inclusive.
struct NameRange {
  std::string_view pattern;
  int first = 0;
  int last = -1;
};

struct PageInfo {
  std::string_view layout;
  /// The background's z in the scroll container.
  int backgroundZ;
  /// "yun1" .. "yun<clouds>".
  int clouds;
  /// Decorations tilted towards the camera at z 1,000,000 - y.
  std::array<NameRange, 2> decorations;
  /// Decorations at z 1,000,000 whatever their height ("Cloud_%d"; "Sprite_0_%d", which are
  /// also left flat).
  NameRange highDecorations;
  bool flatHighDecorations;
  /// Added to each button's table point.
  float buttonLift;
  /// On screens taller than 1280 the layout root is lifted by half the difference.
  bool liftsOnTallScreens;
  /// The root takes the anchor (0.5, 0) (pages 5 to 8).
  bool anchorsRootAtBottom;
  /// Children that the water shader draws.
  std::array<std::string_view, 3> water;
  std::string_view music;
  /// The pictures loaded before the page is built and freed when it goes.
  std::span<const std::string_view> textures;
};

/// The page's entry, for p from 1 to 10.
const PageInfo& pageInfo(int page);

}  // namespace quintaro::map
