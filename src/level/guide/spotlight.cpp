#include "level/guide/spotlight.h"

#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"

namespace quintaro {
namespace {

constexpr std::string_view kCircle = "BG/cilppp.png";
constexpr float kCircleCut = 0.5f;

engine::Ref<engine::Sprite> circleAt(engine::Vec2 point, float sx, float sy) {
  auto circle = engine::Sprite::create(kCircle);
  circle->setPosition(point);
  circle->setScale(sx, sy);
  return circle;
}

}  // namespace

Spotlight addSpotlight(engine::Node& screen, engine::Ref<engine::Node> shade, engine::Vec2 point, float sx,
                       float sy) {
  auto clip = engine::ClippingNode::create(circleAt(point, sx, sy));
  clip->setInverted(true);
  // The circle is black inside and gold round its rim, both at least half opaque: they cut the
  // hole, and the soft glow beyond the rim lies over the dark.
  clip->setAlphaThreshold(kCircleCut);
  clip->addChild(std::move(shade));
  screen.addChild(clip, kSpotlightZ);
  // Added, the black inside changes nothing and the rim glows.
  auto ring = circleAt(point, sx, sy);
  ring->setBlend(engine::BlendMode::Additive);
  screen.addChild(ring, kSpotlightRingZ);
  return {clip, ring};
}

void removeAll(std::initializer_list<engine::Weak<engine::Node>> nodes) {
  for (const engine::Weak<engine::Node>& piece : nodes) {
    if (auto node = piece.lock()) node->removeFromParent();
  }
}

SwapGuide::SwapGuide() {
  setContentSize(engine::Director::instance().visibleSize());
  setColor({kSpotlightShade.r, kSpotlightShade.g, kSpotlightShade.b});
  setOpacity(kSpotlightShade.a);
}

}  // namespace quintaro

namespace quintaro {

void SwapGuide::onEnter() {
  // The dispatcher needs a handle to the layer, which it first has here.
  if (!listener_) {
    listener_ = engine::make<engine::input::TouchListener>();
    listener_->began = [](engine::input::Touch&) { return true; };
    listener_->swallows = true;
    engine::input::Dispatcher::instance().addTouchListener(*this, listener_);
  }
  engine::LayerColor::onEnter();
}

void SwapGuide::stopListening() {
  if (listener_) engine::input::Dispatcher::instance().removeTouchListener(listener_.get());
}

}  // namespace quintaro
