#pragma once

namespace engine {
class Node;
}

namespace quintaro {

/// What the reward popups ask of the world map they are opened on. The map implements it; a popup
/// finds it as its parent, and does without when it stands on another screen.
class MapHooks {
 public:
  /// While the slot machine's reels turn, the map's back key does nothing.
  virtual void setBackKeyLocked(bool locked) = 0;
  /// A spin has started the wait again: the bars' free-spin countdown goes until the map's next
  /// refresh shows it.
  virtual void hideSpinCountdown() = 0;
  /// The bars' badges again, after what they count may have changed.
  virtual void reflashTishi() = 0;

 protected:
  ~MapHooks() = default;
};

/// The world map that `popup` was added to, or null.
MapHooks* mapUnder(const engine::Node& popup);

}  // namespace quintaro
