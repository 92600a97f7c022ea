#pragma once

namespace quintaro {

/// Every layout, panel and curtain is made for a screen of 800 x 1280 points. The width is fixed:
/// the visible height follows the screen's shape, so layouts fit or centre themselves on it.
inline constexpr float kDesignWidth = 800;
inline constexpr float kDesignHeight = 1280;
/// Width over height; a screen wider than this has less height than the design.
inline constexpr float kDesignRatio = kDesignWidth / kDesignHeight;

}  // namespace quintaro
