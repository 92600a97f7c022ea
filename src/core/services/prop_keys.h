#pragma once

#include <string_view>

#include "core/services/stored_key.h"

/// The props the player owns, each a stored count, and the notifications that say a count grew.
namespace quintaro {

/// The three of the level's bottom bar: the colour ball, the bomb and the vine.
inline constexpr StoredInt kPropColor{"PROP_COLOR", 0};
inline constexpr StoredInt kPropBomb{"PROP_BOMB", 0};
inline constexpr StoredInt kPropVine{"PROP_VINE", 0};
inline constexpr std::string_view kColorReward = "_color_reward";
inline constexpr std::string_view kBombReward = "_bomb_reward";
inline constexpr std::string_view kVineReward = "_vine_reward";

/// The four taken before a level: the little bomb, ten more shots, the three-ball change and the
/// colour ball.
inline constexpr StoredInt kPropBombOut{"PROP_BOMB_OUT", 0};
inline constexpr StoredInt kPropTenBalls{"PROP_TENBALLS", 0};
inline constexpr StoredInt kProp3BallChange{"PROP_3BALLCHANGE", 0};
inline constexpr StoredInt kPropColorOut{"PROP_COLOR_OUT", 0};

}  // namespace quintaro
