#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui/button.h"
#include "core/ui/layout_child.h"
#include "engine/scene/layer.h"
#include "engine/ui/button.h"

namespace engine {
class LayoutRoot;
class Timeline;
}  // namespace engine

namespace quintaro {

/// Frames `from` to `to` of a layout's timeline.
struct FrameRange {
  int from = 0;
  int to = 0;
};

inline constexpr std::string_view kPopupOpenSound = "Sounds/targetdown.mp3";
inline constexpr std::string_view kPopupCloseSound = "Sounds/targetUp.mp3";

/// How a popup's layout comes and goes: the ranges it plays once, the seconds from the start of
/// the closing range to the popup's removal, and the sounds (empty for none).
struct PopupMotion {
  FrameRange open;
  FrameRange close;
  float closeDelay = 0.5f;
  std::string_view openSound = kPopupOpenSound;
  std::string_view closeSound = {};
};

/// How a layout made for 800 x 1280 fits the visible height.
enum class ScreenFit {
  /// Shorter screens shrink it about the middle of its width; taller ones centre it.
  Height,
  /// Left as made; the popup places it itself.
  AsMade,
};

/// The base of every popup: its layout and the two rules that all popups keep.
///
/// Nothing earned or paid for is lost: a grant that waits on an animation is held with
/// `holdGrant` and made by `makeGrant` when the animation ends, or else as the popup goes (closed,
/// replaced with its scene, or the game shutting down), and only once either way. While a grant is
/// held the save's commits wait, so that the price or the claim stored before it and the grant
/// reach the file in one transaction: a process killed in between keeps neither.
///
/// The first choice holds: once a choice that ends the popup is made (`choose`, a button given
/// with `onChoice`, or `close`), no button given with `onTap` or `onChoice` acts again. Popups
/// that stay open after a grant (a shop) give those buttons with `onTap` and never choose.
///
/// A derived popup that overrides `onExit` calls this one's.
class Popup : public engine::Layer {
 public:
  static constexpr int kLayoutZ = 100;

  ~Popup() override;

  /// Builds `file` at z 100, fits it, plays the open sound and the open range.
  engine::LayoutRoot& openLayout(std::string_view file, PopupMotion motion,
                                 ScreenFit fit = ScreenFit::Height);
  engine::LayoutRoot& layout() const { return *layout_; }
  engine::Timeline& timeline() const { return *timeline_; }

  /// A node of the layout by name; a layout without it is an AssetError.
  template <class T = engine::Node>
  engine::Ref<T> child(std::string_view name) const {
    return layoutChild<T>(*layout_, name);
  }
  engine::Ref<engine::ui::Button> button(std::string_view name) const {
    return child<engine::ui::Button>(name);
  }

  /// A button that acts each time, until the popup's choice is made.
  void onTap(engine::ui::Widget& button, std::function<void()> act, Feedback feedback = Feedback::Press);
  /// A button whose tap is the choice that ends the popup: it acts once, if no choice came first.
  void onChoice(engine::ui::Widget& button, std::function<void()> act, Feedback feedback = Feedback::Press);
  /// Makes the popup's choice: true the first time, false ever after.
  bool choose();
  bool hasChosen() const { return chosen_; }

  /// The choice to close: plays the close sound and range and removes the popup `closeDelay`
  /// later. Closing again does nothing.
  void close();

  /// Holds a grant until `makeGrant` or until the popup goes; returns its number.
  int holdGrant(std::function<void()> grant);
  /// Makes a held grant now; a grant already made is not made again.
  void makeGrant(int id);
  size_t pendingGrants() const { return pending_.size(); }

  /// Makes the grants still held: the popup is going.
  void onExit() override;

 private:
  engine::Ref<engine::LayoutRoot> layout_;
  engine::Ref<engine::Timeline> timeline_;
  PopupMotion motion_;
  bool chosen_ = false;
  bool closing_ = false;
  std::vector<std::pair<int, std::function<void()>>> pending_;
  int nextGrant_ = 0;
};

/// Fits a layout made for the 800 x 1280 design to the visible height.
void fitToScreen(engine::Node& root, ScreenFit fit);

}  // namespace quintaro
