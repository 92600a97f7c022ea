/*
 * Plays the introduction of a newly opened prop slot on top of the start popup. A card with the
 * prop's picture, a shade with a window over the slot, a pointing hand and a button over that
 * window are all built in one call. The popup waits for a tap on that button, which closes the
 * card, flips the prop's flag in CommonTool and, a moment later, redraws the slot's marks and
 * takes the pieces away.
 */
#include <string>

#include "core/entry/entry_keys.h"
#include "core/entry/pre_level_props.h"
#include "core/entry/start_layer.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/ui/layout_child.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "level/guide/spotlight.h"

namespace quintaro {
namespace {

constexpr std::string_view kCard = "CSBs/3qiuqiehuanqi.csb";
constexpr FrameRange kCardOpen{0, 50};
constexpr FrameRange kCardClose{50, 75};
constexpr float kCircleScale = 3;
constexpr std::string_view kHand = "shouzhi";
constexpr std::string_view kTarget = "Null.png";
constexpr int kTargetZ = 100;

}  // namespace

void StartLayer::unlockProp(int index) {
  const PreLevelProp& prop = preLevelProp(index);
  auto frame = layoutChild<engine::Node>(layout(), prop.frame, stepPanel);
  auto slot = layoutChild<engine::Node>(layout(), prop.button, stepPanel);
  playSound(kPopupOpenSound);
  entry_keys::kLevel3Guide.set(false);

  auto shade = engine::make<SwapGuide>();
  engine::Size visible = engine::Director::instance().visibleSize();
  auto card = engine::layouts::createNode(kCard);
  auto timeline = engine::layouts::createTimeline(kCard);
  card->setAnchor({0.5f, 0.5f});
  card->setPosition(visible.width / 2, visible.height / 2);
  addChild(card, kGuideCardZ);
  card->runAction(timeline);
  timeline->play(kCardOpen.from, kCardOpen.to, false);
  auto panel = layoutChild<engine::ui::Widget>(*card, "Panel_1");
  // The card carries one picture for each prop, Sprite_1 to Sprite_4, counted from 1: index 2
  // leaves Sprite_3 as the visible one.
  for (int sprite = 1; sprite <= kPreLevelPropCount; ++sprite) {
    layoutChild<engine::Node>(*card, "Sprite_" + std::to_string(sprite), panel.get())
        ->setVisible(sprite == index + 1);
  }
  panel->setTouchEnabled(false);

  // The window is where the socket comes to rest, on every screen height: the layout shrinks on
  // short screens, so the socket's place in the design is not its place on the screen.
  engine::Vec2 window = atRest(frame->position());
  Spotlight light = addSpotlight(*this, shade, window, kCircleScale, kCircleScale);
  auto hand = engine::Armature::create(kHand);
  hand->setAnchor({0, 1});
  hand->setPosition(window);
  addChild(hand, kSpotlightTopZ);
  hand->play(0);

  auto target = engine::ui::Button::create(kTarget, kTarget, kTarget);
  target->setAnchor({0.5f, 0.5f});
  target->setPosition(window);
  shade->addChild(target, kTargetZ);

  // Sets the same stock text and tags as refreshSlot, so the two must agree: index 2 gives the buy
  // mark tag 102, the taken mark 202 and the frame 302.
  auto count = layoutChild<engine::Label>(layout(), "BitmapFontLabel_1", slot.get());
  count->setString(std::to_string(prop.count.get()));
  slot->setTag(index);
  layoutChild<engine::Node>(layout(), "Sprite_9", slot.get())->setTag(kBuyMarkTag + index);
  layoutChild<engine::Node>(layout(), "Sprite_10", slot.get())->setTag(kTakenMarkTag + index);
  frame->setTag(kSlotFrameTag + index);

  // Weak handles, because the button that stores the handler is a child of the shade: a strong
  // handle to the shade would form a cycle and keep both alive. Pieces that have already gone are
  // skipped when locked.
  engine::Weak<engine::Node> pieces[] = {card, light.clip, light.ring, hand};
  engine::Weak<SwapGuide> dark = shade;
  onButton(*target, [this, index, timeline, dark, pieces] {
    if (auto layer = dark.lock()) layer->stopListening();
    timeline->play(kCardClose.from, kCardClose.to, false);
    // The short delay lets this tap callback return before the nodes are removed.
    after(0.01f, [this, index, pieces] {
      bool& taken = CommonTool::getInstance()->preLevelPropSelected[static_cast<size_t>(index)];
      // A flip, not a set: a prop that was already chosen is put back, and the count shows again
      // instead of the taken mark.
      taken = !taken;
      auto button = layoutChild<engine::Node>(layout(), preLevelProp(index).button, stepPanel);
      layoutChild<engine::Node>(layout(), "BitmapFontLabel_1", button.get())->setVisible(!taken);
      layoutChild<engine::Node>(layout(), "Sprite_10", button.get())->setVisible(taken);
      for (const auto& piece : pieces) {
        if (auto node = piece.lock()) node->removeFromParent();
      }
    });
  });
}

}  // namespace quintaro
