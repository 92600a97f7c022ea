#pragma once

#include <cstdint>

#include "core/ui/design_size.h"

/// The numbers of the map's view: the scroll container, the two cameras and the paging limits.
namespace quintaro::map_geometry {

/// A page is this high, and the scroll container 200 points more.
inline constexpr float kPageHeightPoints = 3840;
inline constexpr float kContainerHeight = 4040;
/// The top end of the page is at container y = visible height - this.
inline constexpr float kTopEndDrop = 3784;
/// Points past an end at which the next page is asked for.
inline constexpr float kRequestPull = 50;

// Both cameras look at the middle of the screen, 100 points above the plane; the tilted one sits
// 100 points lower, which leans its view 20 degrees.
inline constexpr float kCameraFov = 100;
inline constexpr float kCameraNear = 1;
inline constexpr float kCameraFar = 1280;
inline constexpr float kCameraEyeZ = 400;
inline constexpr float kCameraTargetZ = 100;
inline constexpr float kTiltedEyeDrop = 100;
/// The tilted eye's height over its target, and its distance from it (sqrt(300^2 + 100^2)).
inline constexpr double kTiltedEyeHeight = 300;
inline constexpr double kTiltedEyeDistance = 316.22776601683796;
inline constexpr uint16_t kFlatCameraFlag = 2;
inline constexpr uint16_t kTiltedCameraFlag = 4;

/// The page loader asks for one texture this often.
inline constexpr float kLoaderInterval = 0.02f;
/// The page slide, and the cloud parting of the page that leaves.
inline constexpr float kSlideSeconds = 2;
inline constexpr float kCloudPartSeconds = 1;
/// Where the view lands on a page slid in from below or from above.
inline constexpr float kAfterSlideUpPercent = 95.04951f;
inline constexpr float kAfterSlideDownPercent = 4.9504952f;
/// The z of a page slid in, and of the loading indicators.
inline constexpr int kSlidePageZ = 99999;
inline constexpr int kLoaderZ = 2000000;

}  // namespace quintaro::map_geometry
