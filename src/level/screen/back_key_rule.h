#pragma once

namespace engine {
class Node;
}

namespace quintaro {

/// What the back key does in a level, by what is on the game screen.
enum class BackKeyRule {
  /// Nothing: the goal is reached, no level was ever won, or an intro or a reward holds the
  /// screen under its touch blocker.
  ignore,
  /// The settings popup is open: close it, unless it is closing already.
  closeSettings,
  /// A popup with tag 2 is open: stop it and take it away.
  removeTag2Popup,
  /// A popup with tag 1 is open: the lose popup takes its place.
  loseFromTag1Popup,
  /// The lose popup is open: leave for the map behind the curtain.
  leaveForMap,
  /// Open the settings popup as the pause menu.
  openPauseMenu,
};

/// The rule the back key follows now on `gameScreen`. A popup is known by its class or by the
/// settings popup's own tag: the pictures of the pre-level boosters carry the small tags 0 to 3
/// and are never taken for popups.
BackKeyRule backKeyRule(const engine::Node& gameScreen);

/// The popup (not a booster picture) with `tag` on `gameScreen`, or null.
engine::Node* taggedPopup(const engine::Node& gameScreen, int tag);

}  // namespace quintaro
