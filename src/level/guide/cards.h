#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/ui/popup.h"

namespace quintaro {

/// What a tutorial card does beyond showing its rule.
enum class CardExtra {
  None,
  /// Shows the bottom bar first; closing grants three colour balls and loads a free one.
  ColourProp,
  /// Shows the bottom bar first; the tap unlocks the bomb button; closing grants three bombs.
  BombProp,
  /// The tap unlocks the vine button; closing grants three vines and loads a free one.
  VineProp,
  /// Two vines unfold from the panel's "ArmatureNode_1" every 2.5 s.
  Vines,
  /// The panel's armature plays at frames 71 and 130 of each loop.
  ArmatureTwice,
  /// The panel's armature plays its fourth animation at frame 175 of each loop.
  ArmatureFly,
  /// The level-3 card: a spotlight on the steps button, whose tap swaps the balls.
  Swap,
};

/// One level's tutorial card: its stored key, its layout, the ranges it loops and closes with,
/// and whether its play button clicks.
struct TutorialCard {
  int level;
  int keyLevel;  // the number in the card key "guide<n>"
  std::string_view layout;
  /// Played over and over while the card waits; the level-3 card only plays its opening, 0 to 50.
  FrameRange loop;
  FrameRange close;
  bool sound;
  CardExtra extra;

  std::string key() const { return "guide" + std::to_string(keyLevel); }
};

/// Every level that opens with a card, in level order.
std::span<const TutorialCard> tutorialCards();
/// The card of `level`, or none.
std::optional<TutorialCard> tutorialCardOf(int level);

}  // namespace quintaro
