#pragma once

#include <span>

#include "core/map/pages/page_table.h"
#include "engine/base/geometry.h"

namespace quintaro::map {

/// Pages with art of their own; pages 9 and 10 wear pages 2 and 3.
inline constexpr int kArtPages = 8;

constexpr int artPageOf(int page) {
  return page == 9 ? 2 : page == 10 ? 3 : page;
}

/// The 40 level buttons of a page (1 to 10) in page points, entry k for the page's level k + 1,
/// along the page's road.
std::span<const engine::Vec2, kLevelsPerPage> pageLevelPositions(int page);

}  // namespace quintaro::map
