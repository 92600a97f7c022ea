#pragma once

#include <array>
#include <functional>

#include "engine/ui/layout.h"

namespace engine::ui {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// What a scroll view reports. Scrolling comes with every change of position, whatever moved it;
/// the Reached events when the content arrives at one of its ends.
enum class ScrollEvent { Scrolling, ReachedTop, ReachedBottom, ReachedLeft, ReachedRight };

/// How a timed scroll moves: slowing down towards its end, or at one steady speed.
enum class ScrollEasing { EaseOut, Linear };

/// A window onto an inner container that is dragged, flung and scrolled. Content goes into the
/// inner container (`innerContainer()`), which is never smaller than the view.
///
/// The offset is where the inner container's box begins in the view's space: from the view size
/// minus the content size (the top, or the right end, in view) up to 0 (the bottom, or the left
/// end). Vertical percentages count 0 at the top and 100 at the bottom; horizontal ones 0 at the
/// left and 100 at the right.
///
/// Touch: a drag starts once the finger has moved `kDragThreshold` points on the screen, whether it
/// began on the view or on a widget inside it; that widget's touch is then cancelled. On release
/// the content glides on and slows down (inertia). With bounce on, it can be dragged past an end
/// against a resistance and springs back on release; with bounce off it stops at the ends. A
/// scroll view clips what it draws and the touches of its content to its box. Disabled or
/// touch-disabled, it does not scroll under the finger, but the widgets in it still work.
class ScrollView : public Layout {
 public:
  using ScrollHandler = std::function<void(ScrollView& sender, ScrollEvent event)>;

  /// Screen points the finger moves before a drag starts.
  static constexpr float kDragThreshold = 10;

  ScrollView();
  static Ref<ScrollView> create() { return make<ScrollView>(); }

  ScrollDirection direction() const { return direction_; }
  void setDirection(ScrollDirection direction) { direction_ = direction; }
  bool bounceEnabled() const { return bounce_; }
  void setBounceEnabled(bool on) { bounce_ = on; }
  bool inertiaEnabled() const { return inertia_; }
  void setInertiaEnabled(bool on) { inertia_ = on; }

  Layout& innerContainer() const { return *inner_; }
  /// Keeps the content's top edge where it was, within the range of offsets.
  void setInnerContainerSize(Size size);
  Size innerContainerSize() const { return inner_->contentSize(); }

  Vec2 offset() const;
  /// The smallest and largest offsets (origin and far corner).
  Rect offsetRange() const;
  /// Moves to `target` (kept within range) at once, or over `seconds`, easing out unless told to
  /// keep a steady speed.
  void scrollToOffset(Vec2 target, float seconds = 0, ScrollEasing easing = ScrollEasing::EaseOut);
  void scrollToPercentVertical(float percent, float seconds = 0, ScrollEasing easing = ScrollEasing::EaseOut);
  void scrollToPercentHorizontal(float percent, float seconds = 0,
                                 ScrollEasing easing = ScrollEasing::EaseOut);
  void scrollToTop(float seconds = 0, ScrollEasing easing = ScrollEasing::EaseOut) {
    scrollToPercentVertical(0, seconds, easing);
  }
  void scrollToBottom(float seconds = 0, ScrollEasing easing = ScrollEasing::EaseOut) {
    scrollToPercentVertical(100, seconds, easing);
  }
  void scrollToLeft(float seconds = 0, ScrollEasing easing = ScrollEasing::EaseOut) {
    scrollToPercentHorizontal(0, seconds, easing);
  }
  void scrollToRight(float seconds = 0, ScrollEasing easing = ScrollEasing::EaseOut) {
    scrollToPercentHorizontal(100, seconds, easing);
  }
  /// Stops gliding, bouncing and scrolling where the content is.
  void stopScrolling();
  /// Whether the content moves on its own (gliding, bouncing or scrolling to a place).
  bool isScrolling() const { return scrolling_ || gliding_; }
  bool isDragging() const { return drag_.active && drag_.moving; }

  void onScroll(ScrollHandler handler) { scrollHandler_ = make<ScrollHandler>(std::move(handler)); }

  /// A thin bar along the right edge (and the bottom edge when scrolling sideways) shows where the
  /// view is, on axes where the content is larger than the view. With auto-hide it shows while the
  /// content moves and fades out shortly after.
  bool scrollBarEnabled() const { return barEnabled_; }
  void setScrollBarEnabled(bool on) { barEnabled_ = on; }
  bool scrollBarAutoHides() const { return barAutoHide_; }
  void setScrollBarAutoHide(bool on) { barAutoHide_ = on; }
  uint8_t scrollBarOpacity() const { return barOpacity_; }
  void setScrollBarOpacity(uint8_t opacity) { barOpacity_ = opacity; }

  void setContentSize(Size size) override;
  void update(float dt) override;
  void onExit() override;
  void visit(RenderContext& context, const Inherited& parent) override;

 protected:
  /// The finger let go of a drag (or of a touch); `velocity` in view points a second.
  virtual void released(Vec2 velocity);
  /// A scroll to a place (or a jump) arrived.
  virtual void scrollArrived() {}

  void ownTouch(TouchEvent event, const input::Touch& touch) override;
  void childTouch(Widget& child, TouchEvent event, const input::Touch& touch) override;

 private:
  struct Sample {
    double time;
    Vec2 point;
  };
  struct Drag {
    bool active = false;
    bool moving = false;
    bool fromChild = false;
    Weak<Widget> child;
    Vec2 startScreen;
    Vec2 last;  // view space
    std::array<Sample, 8> samples{};
    size_t sampleCount = 0;
  };

  void dragPhase(TouchEvent event, const input::Touch& touch, Widget* child);
  void dragBy(Vec2 delta);
  Vec2 dragVelocity() const;
  /// Places the inner container and reports the change.
  void moveTo(Vec2 to);
  void startMotion();
  bool scrollsX() const { return direction_ != ScrollDirection::Vertical; }
  bool scrollsY() const { return direction_ != ScrollDirection::Horizontal; }
  Vec2 clampToRange(Vec2 offset) const;
  /// The bar's opacity now, with auto-hide.
  uint8_t barAlpha() const;
  void drawBars(RenderContext& context, const Affine& world, uint8_t alpha);

  Ref<Layout> inner_;
  ScrollDirection direction_ = ScrollDirection::Vertical;
  bool bounce_ = false;
  bool inertia_ = true;
  Ref<ScrollHandler> scrollHandler_;  // shared, so that it may replace itself while it runs

  Drag drag_;
  bool gliding_ = false;
  Vec2 velocity_;
  bool scrolling_ = false;
  Vec2 scrollFrom_, scrollTo_;
  float scrollSeconds_ = 0, scrollElapsed_ = 0;
  ScrollEasing scrollEasing_ = ScrollEasing::EaseOut;

  bool barEnabled_ = true;
  bool barAutoHide_ = true;
  uint8_t barOpacity_ = 128;
  float barShownFor_ = 0;  // seconds left before an auto-hiding bar starts to fade
  float barFade_ = 0;      // 1 while shown, falling to 0 as it fades
};

}  // namespace engine::ui
