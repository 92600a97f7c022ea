#pragma once

#include <functional>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine::ui {

/// The phases of a touch as a widget reports them. Ended is a release over the widget; a release
/// elsewhere, a takeover by a scroll view and a lost touch are Cancelled.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// The base of the interface widgets: a node that can take touches in its content box. Like a
/// plain node it anchors at its corner; pictures and buttons anchor at their centre.
///
/// A widget takes a touch only while it is enabled, touch-enabled, visible under visible
/// ancestors, and the touch falls in its content box and inside every ancestor that clips
/// touches (scroll views, clipping layouts). It claims a touch that begins on it and, by default,
/// swallows it. Moving off it un-highlights it and moving back highlights it again; releasing
/// over it is a tap, releasing anywhere else is a cancel.
///
/// Before a widget handles a phase of its touch, its ancestor widgets hear of it, so that a scroll
/// view can take a drag over from a button it contains.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Widget& sender, TouchEvent event)>;

  static Ref<Widget> create() { return make<Widget>(); }

  /// Turning either off cancels a touch in progress.
  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool on);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool on);
  bool swallowsTouches() const { return swallows_; }
  void setSwallowTouches(bool on);

  /// Every phase of the widget's touches.
  void onTouch(TouchHandler handler) { touchHandler_ = make<TouchHandler>(std::move(handler)); }
  /// A release over the widget, after the Ended phase.
  void onTap(std::function<void()> handler) { tapHandler_ = make<std::function<void()>>(std::move(handler)); }
  /// Gives this widget the handlers of `other`, for a widget rebuilt in its place.
  void takeHandlersOf(const Widget& other) {
    touchHandler_ = other.touchHandler_;
    tapHandler_ = other.tapHandler_;
  }

  /// Whether a world point is in the content box and inside every ancestor that clips touches.
  bool hitTest(Vec2 world) const;
  /// The same for a touch, seen through the camera that draws the widget, so that a widget
  /// turned about x is hit where it is drawn.
  bool hitTest(const input::Touch& touch) const;
  /// Whether a world point is in the content box.
  bool boxContains(Vec2 world) const;
  /// A round widget takes touches only where it is drawn (`roundAreaContains`), so that round
  /// faces whose boxes overlap are each hit where they are drawn.
  void setRoundHitArea(bool on) { roundHitArea_ = on; }
  /// Whether a point of the widget's own space, in its content box, is in its round hit area: the
  /// ellipse that fills the box, or where a widget with a picture draws it.
  virtual bool roundAreaContains(Vec2 local) const;

  /// A touch began on the widget and has not ended or been cancelled.
  bool isPressed() const { return pressed_; }
  /// Pressed with the finger over it.
  bool isHighlighted() const { return highlighted_; }

  /// Ends the touch in progress as a cancel. The widget takes no further part in that touch, but
  /// its ancestors still hear it.
  void cancelTouch();

  void onEnter() override;
  void onExit() override;

 protected:
  /// The pressed or highlighted state changed.
  virtual void highlightChanged() {}
  /// A phase of the widget's own touch as the dispatcher delivers it (Cancelled only for a lost
  /// touch), before the handler hears it.
  virtual void ownTouch(TouchEvent, const input::Touch&) {}
  /// A phase of a descendant's touch, before the descendant handles it.
  virtual void childTouch(Widget& child, TouchEvent event, const input::Touch& touch);
  /// Whether touches outside this widget's box are kept from its descendants.
  virtual bool clipsTouches() const { return false; }

 private:
  bool began(input::Touch& touch);
  void moved(input::Touch& touch);
  void ended(input::Touch& touch, bool cancelled);
  void tellAncestors(TouchEvent event, const input::Touch& touch);
  void setHighlighted(bool on);
  void emit(TouchEvent event);
  /// Whether a point of the widget's own space is in the part of the box that takes touches.
  bool hitAreaContains(Vec2 local) const;

  Ref<input::TouchListener> listener_;
  // Shared, so that a handler may replace itself while it runs.
  Ref<TouchHandler> touchHandler_;
  Ref<std::function<void()>> tapHandler_;
  bool enabled_ = true;
  bool touchEnabled_ = false;
  bool swallows_ = true;
  bool roundHitArea_ = false;
  bool tracking_ = false;  // the dispatcher delivers this touch to us
  bool pressed_ = false;
  bool highlighted_ = false;
};

}  // namespace engine::ui
