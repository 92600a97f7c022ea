#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/services/prop_keys.h"
#include "core/services/stored_key.h"

namespace quintaro {

/// The three in-level props of the bottom bar, in their index order: the colour ball, the bomb
/// and the vine. Each is owned in a stored count and is free on its own tutorial level.
struct PropKind {
  /// The code of the ball it loads into the shooter.
  char ballCode;
  StoredInt count;
  /// Posted whenever the count changes, so that the label follows it.
  std::string_view notification;
  int tutorialLevel;
  /// Set until the prop's tutorial card has been shown; the prop is locked meanwhile.
  StoredBool guidePending;
  std::string_view picture;
  std::string_view glow;
  /// The text of the lock tip (the colour ball has none: its whole bar waits instead).
  std::string_view lockText;
};

inline constexpr size_t kColorProp = 0;
inline constexpr size_t kBombProp = 1;
inline constexpr size_t kVineProp = 2;

inline constexpr std::array<PropKind, 3> kProps{{
    {'Z', kPropColor, kColorReward, 6, {"guide6", true}, "colorBall.png", "colorBallBg.png", {}},
    {'!', kPropBomb, kBombReward, 12, {"guide12", true}, "Bomb.png", "BombBg.png", "daojuText1.png"},
    {'t', kPropVine, kVineReward, 17, {"guide17", true}, "Vine.png", "VineBg.png", "daojuText2.png"},
}};

/// Gift offers made from empty prop buttons and from the revive offer.
inline constexpr StoredInt kGiftTimes{"giftTimes", 0};

}  // namespace quintaro
