#pragma once

#include <initializer_list>

#include "engine/base/geometry.h"
#include "engine/input/dispatcher.h"
#include "engine/render/clipping_node.h"
#include "engine/render/layer_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/shown.h"
#include "engine/ui/layout.h"

namespace quintaro {

/// The dark over the screen while a spotlight is open, black at alpha 200.
inline constexpr engine::Color4B kSpotlightShade{0, 0, 0, 200};
/// Where spotlights go on the game screen layer: the dark, its lit ring, what lies on top.
inline constexpr int kSpotlightZ = 100000;
inline constexpr int kSpotlightRingZ = 100001;
inline constexpr int kSpotlightTopZ = 100002;
/// Tutorial cards lie above their spotlight or modal layer.
inline constexpr int kGuideCardZ = 200000;
/// A card's timeline runs on the card under this tag.
inline constexpr int kGuideTimelineTag = 1;

/// The screen darkened but for a lit circle: the clipping node that holds the dark, and the ring
/// drawn round the hole. Both are on the game screen layer; the caller removes them.
struct Spotlight {
  engine::Ref<engine::ClippingNode> clip;
  engine::Ref<engine::Sprite> ring;
};

/// Darkens `screen` with `shade` (a layer filling the visible area) but for "BG/cilppp.png" at
/// `point`, scaled by (`sx`, `sy`).
Spotlight addSpotlight(engine::Node& screen, engine::Ref<engine::Node> shade, engine::Vec2 point, float sx,
                       float sy);

/// Takes whichever of `nodes` still live off their parents.
void removeAll(std::initializer_list<engine::Weak<engine::Node>> nodes);

/// The dark of the level-3 card: it takes every touch that reaches it.
class SwapGuide : public engine::LayerColor, public engine::PopupClass {
 public:
  SwapGuide();
  void onEnter() override;
  /// Lets touches through again, before the layer goes.
  void stopListening();

 private:
  engine::Ref<engine::input::TouchListener> listener_;
};

/// The blocker of the first-time spotlight: a widget over the whole screen that takes every touch.
class MoveGuide : public engine::ui::Layout, public engine::PopupClass {};

}  // namespace quintaro
