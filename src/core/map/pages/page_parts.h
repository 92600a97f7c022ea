#pragma once

#include <span>
#include <string_view>

#include "engine/scene/node.h"

namespace engine::ui {
class Button;
}

/// The pieces a map page is built from, beside its layout.
namespace quintaro::map {

/// The map's perspective: standing things lean 20 degrees towards the camera and sort by height.
inline constexpr float kTilt = 20;
/// The mask of the camera that draws the standing things of a page.
inline constexpr uint16_t kPageCameraMask = 2;
/// Standing things draw in front of those above them on the page.
inline int depthOf(float y) {
  return static_cast<int>(1000000 - y);
}
inline constexpr int kTopDepth = 1000000;

/// Gives the named water children of `root` one shared water shader (absent names are skipped).
void addWater(engine::Node& root, std::span<const std::string_view> names);

/// A page-1 pet on a prop: `pet` 1 or 2, idling and now and then cheering.
void addPropPet(engine::Node& prop, int pet);

/// The tap of a page's level button: press feedback, and for a won level the pre-level popup on
/// the world map screen (the page's parent's parent's parent).
void onLevelTap(engine::ui::Button& face, engine::Node& page, int level);

}  // namespace quintaro::map
