/*
 * Turns the dispatcher's touches into highlight changes and handler calls. A listener made in
 * `onEnter` feeds `began`, `moved` and `ended`, which tell the ancestor widgets first, then the
 * widget's own hook, then the handler. `tracking_` lasts while the dispatcher delivers the touch;
 * `pressed_` can drop sooner, through `cancelTouch`, after which the ancestors still hear the
 * touch but the handler does not.
 */
#include "engine/ui/widget.h"

#include <vector>

#include "engine/input/dispatcher.h"

namespace engine::ui {

void Widget::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!on) cancelTouch();
}

void Widget::setTouchEnabled(bool on) {
  touchEnabled_ = on;
  if (!on) cancelTouch();
}

void Widget::setSwallowTouches(bool on) {
  swallows_ = on;
  // Before the first `onEnter` there is no listener yet; the flag is copied into it there.
  if (listener_) listener_->swallows = on;
}

bool Widget::boxContains(Vec2 world) const {
  Vec2 local = toLocal(world);
  return Rect{{0, 0}, contentSize()}.contains(local);
}

bool Widget::hitAreaContains(Vec2 local) const {
  Size size = contentSize();
  if (!Rect{{0, 0}, size}.contains(local)) return false;
  return !roundHitArea_ || roundAreaContains(local);
}

bool Widget::roundAreaContains(Vec2 local) const {
  Size size = contentSize();
  // Maps the box to -1..1 on both axes. In a 100 by 50 box, (75, 25) becomes (0.5, 0) and is
  // inside, while the corner (0, 0) gives a sum of 2 and is outside.
  float dx = (local.x / size.width) * 2 - 1, dy = (local.y / size.height) * 2 - 1;
  return dx * dx + dy * dy <= 1;
}

bool Widget::hitTest(Vec2 world) const {
  if (!hitAreaContains(toLocal(world))) return false;
  for (const Node* p = parent(); p; p = p->parent()) {
    const auto* clip = dynamic_cast<const Widget*>(p);
    if (clip && clip->clipsTouches() && !clip->boxContains(world)) return false;
  }
  return true;
}

bool Widget::hitTest(const input::Touch& touch) const {
  // With no turn in the tree the touch's world point is enough; otherwise the screen point is
  // mapped into each box's own space, and a failed mapping counts as a miss.
  if (!isTurnedInTree()) return hitTest(touch.location);
  auto inBox = [&](const Widget& w) {
    std::optional<Vec2> local = input::localPointFor(w, *this, touch.screen);
    return local && Rect{{0, 0}, w.contentSize()}.contains(*local);
  };
  std::optional<Vec2> own = input::localPointFor(*this, *this, touch.screen);
  if (!own || !hitAreaContains(*own)) return false;
  for (const Node* p = parent(); p; p = p->parent()) {
    const auto* clip = dynamic_cast<const Widget*>(p);
    if (clip && clip->clipsTouches() && !inBox(*clip)) return false;
  }
  return true;
}

void Widget::onEnter() {
  Node::onEnter();
  // Entering again keeps the first listener, so the widget is not registered twice.
  if (listener_) return;
  // The dispatcher holds this node weakly, so the listener ends with the widget and `this` is
  // alive whenever the listener is called.
  listener_ = make<input::TouchListener>();
  listener_->swallows = swallows_;
  listener_->began = [this](input::Touch& t) { return began(t); };
  listener_->moved = [this](input::Touch& t) { moved(t); };
  listener_->ended = [this](input::Touch& t) { ended(t, false); };
  listener_->cancelled = [this](input::Touch& t) { ended(t, true); };
  input::Dispatcher::instance().addTouchListener(*this, listener_);
}

void Widget::onExit() {
  // A widget that leaves mid-touch forgets it, so that it comes back unpressed.
  tracking_ = false;
  pressed_ = false;
  setHighlighted(false);
  Node::onExit();
}

bool Widget::began(input::Touch& touch) {
  if (!touchEnabled_ || !enabled_ || !hitTest(touch)) return false;
  // Keeps the widget alive if an ancestor or a handler drops it during the calls below.
  Ref<Node> keep = refOf(this);
  tracking_ = true;
  pressed_ = true;
  tellAncestors(TouchEvent::Began, touch);
  ownTouch(TouchEvent::Began, touch);
  // An ancestor or the hook may have called `cancelTouch`. The touch is still claimed, so that
  // ancestors get its later phases.
  if (!pressed_) return true;
  setHighlighted(true);
  emit(TouchEvent::Began);
  return true;
}

void Widget::moved(input::Touch& touch) {
  if (!tracking_) return;
  Ref<Node> keep = refOf(this);
  tellAncestors(TouchEvent::Moved, touch);
  ownTouch(TouchEvent::Moved, touch);
  if (!pressed_) return;
  setHighlighted(hitTest(touch));
  emit(TouchEvent::Moved);
}

void Widget::ended(input::Touch& touch, bool cancelled) {
  if (!tracking_) return;
  Ref<Node> keep = refOf(this);
  tracking_ = false;
  TouchEvent phase = cancelled ? TouchEvent::Cancelled : TouchEvent::Ended;
  tellAncestors(phase, touch);
  ownTouch(phase, touch);
  if (!pressed_) return;
  // Settled before the handlers run, so what they change cannot alter the outcome.
  bool tap = !cancelled && enabled_ && isVisibleInTree() && hitTest(touch);
  pressed_ = false;
  setHighlighted(false);
  emit(tap ? TouchEvent::Ended : TouchEvent::Cancelled);
  // Read after `emit`, so a tap handler set by the touch handler is the one called.
  if (Ref<std::function<void()>> handler = tapHandler_; tap && handler && *handler) (*handler)();
}

void Widget::cancelTouch() {
  if (!pressed_) return;
  Ref<Node> keep = refOf(this);
  // Cleared before the handler runs, so a nested cancel returns at once and Cancelled is sent
  // once.
  pressed_ = false;
  setHighlighted(false);
  emit(TouchEvent::Cancelled);
}

void Widget::childTouch(Widget&, TouchEvent, const input::Touch&) {}

void Widget::tellAncestors(TouchEvent event, const input::Touch& touch) {
  // References are gathered before any call, nearest ancestor first, so `childTouch` may change
  // the tree without upsetting the walk.
  std::vector<Ref<Widget>> ancestors;
  for (Node* p = parent(); p; p = p->parent()) {
    if (auto* w = dynamic_cast<Widget*>(p)) ancestors.push_back(refOf(w));
  }
  for (const Ref<Widget>& w : ancestors) w->childTouch(*this, event, touch);
}

void Widget::setHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  highlightChanged();
}

void Widget::emit(TouchEvent event) {
  if (Ref<TouchHandler> handler = touchHandler_; handler && *handler) (*handler)(*this, event);
}

}  // namespace engine::ui
