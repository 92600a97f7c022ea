// The level-3 card: the screen darkens round the steps button, a hand points at it, and a tap on
// it closes the card and swaps the balls, as the button itself does.

#include "core/services/common_tool.h"
#include "core/ui/layout_child.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/guide/guide_card.h"
#include "level/guide/spotlight.h"
#include "level/hud/hud_layout.h"

namespace quintaro {
namespace {

/// The lit ellipse round the steps button.
constexpr float kLightScaleX = 10;
constexpr float kLightScaleY = 6;
constexpr std::string_view kHand = "shouzhi";
constexpr std::string_view kTapTarget = "Null.png";
constexpr int kTapTargetZ = 100;
/// The tap target answers after half a second, and the card goes half a second after the tap.
constexpr float kDeafSeconds = 0.5f;
constexpr float kCloseSeconds = 0.5f;

// What has to go when the card closes. The handles are weak so that the waiting callbacks don't
// keep removed nodes alive; a piece that has already gone is passed over by removeAll.
struct SwapPieces {
  engine::Weak<SwapGuide> shade;
  engine::Weak<engine::Node> ring;
  engine::Weak<engine::Node> clip;
  engine::Weak<engine::Node> hand;
};

// Calls exchangeBalls directly instead of swapBalls, so the swap is not held back by canShoot,
// swapAllowed or the number of shots left, and no swish is played. Passing true restacks the balls
// as the steps button does.
void closeAndSwap(BubbleClear& board, const ShownCard& shown, const SwapPieces& pieces) {
  if (auto shade = pieces.shade.lock()) shade->stopListening();
  removeAll({shown.node, pieces.shade, pieces.ring, pieces.clip, pieces.hand});
  board.exchangeBalls(true);
}

void onTapTarget(BubbleClear& board, engine::ui::Button& target, const ShownCard& shown,
                 const SwapPieces& pieces, FrameRange close) {
  target.onTouch([board = engine::weakOf(&board), shown, pieces, close](engine::ui::Widget& sender,
                                                                        engine::ui::TouchEvent event) {
    if (event == engine::ui::TouchEvent::Began) {
      sender.runAction(CommonTool::getInstance()->ButtonTouchBeginAction());
      CommonTool::buttonPress();
    } else if (event == engine::ui::TouchEvent::Ended) {
      sender.runAction(CommonTool::ButtonTouchEndAction());
      CommonTool::buttonUp();
      // One tap is enough: the card stays up for another half second, and a second tap in that
      // time would schedule a second exchange.
      sender.setTouchEnabled(false);
      shown.play(close, false);
      auto live = board.lock();
      if (!live) return;
      // The wait lets the closing frames play before the nodes are removed. The board is locked
      // again when it ends, since the level may have gone meanwhile.
      live->after(kCloseSeconds, [board, shown, pieces] {
        if (auto owner = board.lock()) closeAndSwap(*owner, shown, pieces);
      });
    }
  });
}

}  // namespace

void openSwapCard(BubbleClear& board, engine::Node& screen, const TutorialCard& card) {
  auto shade = engine::make<SwapGuide>();
  ShownCard shown = showCard(screen, card);
  auto root = shown.node.lock();
  // The card lies above the dark, so its panel must let touches through for them to reach the tap
  // target underneath.
  layoutChild<engine::ui::Widget>(*root, "Panel_1")->setTouchEnabled(false);

  engine::Vec2 lit = stepsButtonPlace();
  Spotlight light = addSpotlight(screen, shade, lit, kLightScaleX, kLightScaleY);
  auto hand = engine::Armature::create(kHand);
  hand->setAnchor({0, 1});
  hand->setPosition(lit);
  screen.addChild(hand, kSpotlightTopZ);
  hand->play(0);
  auto target = engine::ui::Button::create(kTapTarget, kTapTarget, kTapTarget);
  target->setAnchor({0.5f, 0.5f});
  target->setPosition(lit);
  // As a child of the shade, the target is removed along with it, which is why SwapPieces doesn't
  // list it.
  shade->addChild(target, kTapTargetZ);

  SwapPieces pieces{shade, light.ring, light.clip, hand};
  // Until this runs the target has no handler, so an early tap does nothing. If the board or the
  // target has gone by then, no handler is set.
  board.after(kDeafSeconds,
              [board = engine::weakOf(&board), target = engine::Weak<engine::ui::Button>(target), shown,
               pieces, close = card.close] {
                auto live = board.lock();
                auto tappable = target.lock();
                if (live && tappable) onTapTarget(*live, *tappable, shown, pieces, close);
              });
}

}  // namespace quintaro
