#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/vertex_color.h"
#include "engine/scene/director.h"

namespace engine::ui {

namespace {

/// Past an end, the content follows the finger at this fraction of its movement.
constexpr float kOverscrollResistance = 0.5f;
/// Gliding speed falls by a factor e every this many seconds.
constexpr float kGlideTimeConstant = 0.4f;
/// Below this speed (points a second) gliding stops.
constexpr float kStopSpeed = 10;
/// The spring that pulls content back inside its ends: stiffness (1/s^2), critically damped.
constexpr float kSpringStiffness = 200;
const float kSpringDamping = 2 * std::sqrt(kSpringStiffness);
/// Closer than this (points) to an end, and slow, the content rests on the end.
constexpr float kRestDistance = 0.5f;
/// The release velocity is measured over the last this many seconds of the drag.
constexpr double kVelocityWindow = 0.1;
/// Scrolling to a place eases out with this power of the time left.
constexpr float kEaseOutPower = 3;
/// The scroll bar: thickness and distance from the edges, shortest length (points); an auto-hiding
/// bar stays this long after the content stops, then fades out over the fade time (seconds).
constexpr float kBarThickness = 6;
constexpr float kBarMargin = 4;
constexpr float kBarShortest = 20;
constexpr float kBarHoldSeconds = 0.5f;
constexpr float kBarFadeSeconds = 0.2f;
/// The bar is drawn in the interface's ink.
constexpr Color3B kBarColor{74, 37, 18};

std::optional<Vec2> viewPoint(const Node& view, Vec2 screen) {
  std::optional<Vec2> world = input::worldPointFor(view, screen);
  if (!world) return std::nullopt;
  return view.toLocal(*world);
}

/// One axis past its `lo`..`hi` range follows the finger against a resistance when bounce is on.
float dragAxis(float at, float delta, float lo, float hi, bool bounce) {
  float next = at + delta;
  if (!bounce) return std::clamp(next, lo, hi);
  if (next > hi && delta > 0) {
    float from = std::max(at, hi);
    return from + (next - from) * kOverscrollResistance;
  }
  if (next < lo && delta < 0) {
    float from = std::min(at, lo);
    return from + (next - from) * kOverscrollResistance;
  }
  return next;
}

/// Steps one axis of a glide or a bounce by `dt`; true once it rests.
bool glideAxis(float& at, float& velocity, float lo, float hi, bool bounce, float dt) {
  float bound = std::clamp(at, lo, hi);
  float over = at - bound;
  if (over != 0) {
    if (!bounce) {
      at = bound;
      velocity = 0;
      return true;
    }
    velocity += (-kSpringStiffness * over - kSpringDamping * velocity) * dt;
    at += velocity * dt;
    bool crossed = (over > 0) != (at - bound > 0);
    if (crossed || (std::fabs(at - bound) < kRestDistance && std::fabs(velocity) < kStopSpeed)) {
      at = bound;
      velocity = 0;
      return true;
    }
    return false;
  }
  velocity *= std::exp(-dt / kGlideTimeConstant);
  float next = at + velocity * dt;
  if (!bounce && (next < lo || next > hi)) {
    at = std::clamp(next, lo, hi);
    velocity = 0;
    return true;
  }
  at = next;
  if (std::fabs(velocity) < kStopSpeed) {
    velocity = 0;
    // Content that has just left its range still springs back.
    return at >= lo && at <= hi;
  }
  return false;
}

}  // namespace

ScrollView::ScrollView() {
  setTouchEnabled(true);
  setClippingEnabled(true);
  inner_ = Layout::create();
  addChild(inner_);
}

void ScrollView::setContentSize(Size size) {
  Layout::setContentSize(size);
  if (!inner_) return;  // still being built
  Size content = inner_->contentSize();
  if (content.width < size.width || content.height < size.height) setInnerContainerSize(content);
}

void ScrollView::setInnerContainerSize(Size size) {
  Size view = contentSize();
  float top = inner_->boundingBox().maxY();
  inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
  Rect box = inner_->boundingBox();
  Vec2 kept{box.minX(), top - box.size.height};
  Rect range = offsetRange();
  kept = {std::clamp(kept.x, range.minX(), range.maxX()), std::clamp(kept.y, range.minY(), range.maxY())};
  moveTo(kept);
}

Vec2 ScrollView::offset() const {
  return inner_->boundingBox().origin;
}

Rect ScrollView::offsetRange() const {
  Size view = contentSize();
  Size content = inner_->boundingBox().size;
  Vec2 low{std::min(0.0f, view.width - content.width), std::min(0.0f, view.height - content.height)};
  return {low, {-low.x, -low.y}};
}

Vec2 ScrollView::clampToRange(Vec2 offset) const {
  Rect range = offsetRange();
  if (scrollsX()) offset.x = std::clamp(offset.x, range.minX(), range.maxX());
  if (scrollsY()) offset.y = std::clamp(offset.y, range.minY(), range.maxY());
  return offset;
}

void ScrollView::moveTo(Vec2 to) {
  Vec2 before = offset();
  if (to == before) return;
  inner_->setPosition(inner_->position() + (to - before));
  if (barEnabled_ && barAutoHide_ && isRunning()) {
    barShownFor_ = kBarHoldSeconds;
    barFade_ = 1;
    scheduleUpdate();
  }
  Ref<ScrollHandler> handler = scrollHandler_;
  if (!handler || !*handler) return;
  Ref<Node> keep = refOf(this);
  Rect range = offsetRange();
  (*handler)(*this, ScrollEvent::Scrolling);
  if (scrollsY() && to.y <= range.minY() && before.y > range.minY()) {
    (*handler)(*this, ScrollEvent::ReachedTop);
  }
  if (scrollsY() && to.y >= range.maxY() && before.y < range.maxY()) {
    (*handler)(*this, ScrollEvent::ReachedBottom);
  }
  if (scrollsX() && to.x >= range.maxX() && before.x < range.maxX()) {
    (*handler)(*this, ScrollEvent::ReachedLeft);
  }
  if (scrollsX() && to.x <= range.minX() && before.x > range.minX()) {
    (*handler)(*this, ScrollEvent::ReachedRight);
  }
}

void ScrollView::scrollToOffset(Vec2 target, float seconds, ScrollEasing easing) {
  target = clampToRange(target);
  gliding_ = false;
  velocity_ = {};
  if (seconds <= 0) {
    scrolling_ = false;
    moveTo(target);
    scrollArrived();
    return;
  }
  scrolling_ = true;
  scrollFrom_ = offset();
  scrollTo_ = target;
  scrollSeconds_ = seconds;
  scrollElapsed_ = 0;
  scrollEasing_ = easing;
  scheduleUpdate();
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, ScrollEasing easing) {
  Rect range = offsetRange();
  Vec2 to = offset();
  to.y = range.minY() + (range.maxY() - range.minY()) * percent / 100;
  scrollToOffset(to, seconds, easing);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, ScrollEasing easing) {
  Rect range = offsetRange();
  Vec2 to = offset();
  to.x = range.maxX() - (range.maxX() - range.minX()) * percent / 100;
  scrollToOffset(to, seconds, easing);
}

void ScrollView::stopScrolling() {
  scrolling_ = false;
  gliding_ = false;
  velocity_ = {};
  unscheduleUpdate();
}

void ScrollView::ownTouch(TouchEvent event, const input::Touch& touch) {
  if (drag_.active && drag_.fromChild) {
    // The widget where the touch began reports it; take over only if it has gone.
    Ref<Widget> child = drag_.child.lock();
    if (child && child->isRunning()) return;
    drag_.fromChild = false;
    if (event == TouchEvent::Began) drag_.active = false;
  }
  dragPhase(event, touch, nullptr);
}

void ScrollView::childTouch(Widget& child, TouchEvent event, const input::Touch& touch) {
  if (drag_.active) {
    Ref<Widget> driver = drag_.fromChild ? drag_.child.lock() : nullptr;
    bool driverLive = driver && driver->isRunning();
    // A second widget under the same finger (one that does not swallow) is not heard twice.
    if (driverLive && driver.get() != &child) return;
    if (!driverLive && event != TouchEvent::Began) return;
  }
  dragPhase(event, touch, &child);
}

void ScrollView::dragPhase(TouchEvent event, const input::Touch& touch, Widget* child) {
  if (event == TouchEvent::Began) {
    if (!isEnabled() || !isTouchEnabled()) return;
    std::optional<Vec2> at = viewPoint(*this, touch.screen);
    if (!at) return;
    stopScrolling();
    drag_ = Drag{};
    drag_.active = true;
    drag_.fromChild = child != nullptr;
    if (child) drag_.child = weakOf(child);
    drag_.startScreen = touch.screen;
    drag_.last = *at;
    drag_.samples[0] = {Director::instance().time(), *at};
    drag_.sampleCount = 1;
    return;
  }
  if (!drag_.active) return;
  if (event == TouchEvent::Moved && (!isEnabled() || !isTouchEnabled())) {
    // Switched off under the finger: the drag ends here, and the content settles inside its ends.
    drag_ = Drag{};
    released({});
    return;
  }
  if (event == TouchEvent::Moved) {
    std::optional<Vec2> at = viewPoint(*this, touch.screen);
    if (!at) return;
    if (!drag_.moving) {
      if (touch.screen.distance(drag_.startScreen) < kDragThreshold) return;
      drag_.moving = true;
      if (Ref<Widget> taken = drag_.child.lock()) taken->cancelTouch();
    }
    dragBy(*at - drag_.last);
    drag_.last = *at;
    if (drag_.sampleCount == drag_.samples.size()) {
      std::move(drag_.samples.begin() + 1, drag_.samples.end(), drag_.samples.begin());
      --drag_.sampleCount;
    }
    drag_.samples[drag_.sampleCount++] = {Director::instance().time(), *at};
    return;
  }
  Vec2 velocity = drag_.moving ? dragVelocity() : Vec2{};
  drag_ = Drag{};
  released(velocity);
}

void ScrollView::dragBy(Vec2 delta) {
  Vec2 at = offset();
  Rect range = offsetRange();
  if (scrollsX()) at.x = dragAxis(at.x, delta.x, range.minX(), range.maxX(), bounce_);
  if (scrollsY()) at.y = dragAxis(at.y, delta.y, range.minY(), range.maxY(), bounce_);
  moveTo(at);
}

Vec2 ScrollView::dragVelocity() const {
  double now = Director::instance().time();
  const Sample& last = drag_.samples[drag_.sampleCount - 1];
  if (now - last.time > kVelocityWindow) return {};  // the finger rested before letting go
  size_t first = drag_.sampleCount - 1;
  while (first > 0 && last.time - drag_.samples[first - 1].time <= kVelocityWindow) --first;
  double span = now - drag_.samples[first].time;
  if (span <= 0) return {};
  return (last.point - drag_.samples[first].point) / static_cast<float>(span);
}

void ScrollView::released(Vec2 velocity) {
  velocity_ = inertia_ ? velocity : Vec2{};
  if (!scrollsX()) velocity_.x = 0;
  if (!scrollsY()) velocity_.y = 0;
  startMotion();
}

void ScrollView::startMotion() {
  gliding_ = true;
  scheduleUpdate();
}

void ScrollView::update(float dt) {
  if (scrolling_) {
    scrollElapsed_ += dt;
    float t = std::min(1.0f, scrollElapsed_ / scrollSeconds_);
    float eased = scrollEasing_ == ScrollEasing::Linear ? t : 1 - std::pow(1 - t, kEaseOutPower);
    moveTo(lerp(scrollFrom_, scrollTo_, eased));
    if (t >= 1 && scrolling_) {
      scrolling_ = false;
      scrollArrived();
    }
  } else if (gliding_ && !drag_.active) {
    Vec2 at = offset();
    Rect range = offsetRange();
    bool restX = !scrollsX() || glideAxis(at.x, velocity_.x, range.minX(), range.maxX(), bounce_, dt);
    bool restY = !scrollsY() || glideAxis(at.y, velocity_.y, range.minY(), range.maxY(), bounce_, dt);
    moveTo(at);
    if (restX && restY) gliding_ = false;
  }
  if (barFade_ > 0 && !drag_.active && !scrolling_ && !gliding_) {
    if (barShownFor_ > 0) {
      barShownFor_ -= dt;
    } else {
      barFade_ = std::max(0.0f, barFade_ - dt / kBarFadeSeconds);
    }
  }
  bool barFading = barEnabled_ && barAutoHide_ && barFade_ > 0;
  if (!scrolling_ && !gliding_ && !barFading) unscheduleUpdate();
}

uint8_t ScrollView::barAlpha() const {
  if (!barEnabled_) return 0;
  float shown = barAutoHide_ ? barFade_ : 1;
  return static_cast<uint8_t>(static_cast<float>(barOpacity_) * shown *
                              static_cast<float>(displayedOpacity()) / 255);
}

void ScrollView::visit(RenderContext& context, const Inherited& parent) {
  Layout::visit(context, parent);
  if (!isVisible() || !(cameraMask() & context.cameraFlag)) return;
  if (uint8_t alpha = barAlpha()) drawBars(context, parent.world * localTransform(), alpha);
}

void ScrollView::drawBars(RenderContext& context, const Affine& world, uint8_t alpha) {
  Size view = contentSize();
  Size content = inner_->boundingBox().size;
  Rect range = offsetRange();
  Vec2 at = offset();
  Color4B color = premultiplied(kBarColor, alpha);
  // The share of the track before the thumb: 0 with the top (or the left end) in view.
  auto thumb = [](float track, float viewLength, float contentLength, float share) {
    float length = std::max(kBarShortest, track * viewLength / contentLength);
    return std::pair{std::clamp(share, 0.0f, 1.0f) * (track - length), length};
  };
  if (scrollsY() && content.height > view.height) {
    float track = view.height - 2 * kBarMargin;
    auto [before, length] = thumb(track, view.height, content.height, (at.y - range.minY()) / -range.minY());
    Rect box{{view.width - kBarMargin - kBarThickness, view.height - kBarMargin - before - length},
             {kBarThickness, length}};
    addSolidQuad(context, world, box, color);
  }
  if (scrollsX() && content.width > view.width) {
    float track = view.width - 2 * kBarMargin;
    auto [before, length] = thumb(track, view.width, content.width, -at.x / -range.minX());
    Rect box{{kBarMargin + before, kBarMargin}, {length, kBarThickness}};
    addSolidQuad(context, world, box, color);
  }
}

void ScrollView::onExit() {
  drag_ = Drag{};
  Layout::onExit();
}

}  // namespace engine::ui
