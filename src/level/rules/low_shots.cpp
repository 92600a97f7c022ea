// The turn end's warnings while few shots are left: the steps counter blinks red, the offers come
// up (with a sliding tip at ten), a prop is pointed at once at eight, and the screen pulses red at
// five and fewer.

#include <array>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/ui/touch_blocker.h"
#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/render/clipping_node.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/screen/game_scene.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

// Ten and five are upper limits and include the number itself; the prop hint comes at exactly
// eight.
constexpr int kOffersFrom = 10;
constexpr int kHintAt = 8;
constexpr int kRedFrom = 5;

constexpr float kTipY = 300;
constexpr float kTipSlide = 350;
constexpr float kTipSlideSeconds = 0.5f;
constexpr float kTipStaySeconds = 2;
constexpr int kTipZ = 10;
constexpr float kOfferGrowSeconds = 0.5f;
constexpr float kTenBallScale = 0.8f;
constexpr float kGlowScale = 1.4f;

constexpr float kBlinkSeconds = 0.5f;
/// The blinking of the steps label, kept once however many turns end low.
constexpr int kBlinkTag = 3125;
constexpr engine::Color3B kWarningRed{255, 0, 0};

constexpr int kRedBackgroundZ = 40000;
constexpr float kRedFadeSeconds = 0.5f;
constexpr uint8_t kRedLow = 100;

constexpr int kHintZ = 99999;
constexpr float kHintDimSeconds = 0.1f;
constexpr uint8_t kHintDim = 128;
constexpr float kHintOpenScale = 6;
constexpr float kHintCloseSeconds = 0.3f;
constexpr float kHintWiggleDelay = 0.3f;
/// After the wiggle has started, the hint lasts this much longer.
constexpr float kHintRestSeconds = 1.7f;
constexpr float kHintFadeSeconds = 0.5f;

engine::Ref<engine::FiniteAction> wobble() {
  return engine::sequence({engine::scaleTo(0.4f, 0.8f), engine::rotateTo(0.2f, -30),
                           engine::rotateTo(0.2f, 30), engine::rotateTo(0.1f, 0),
                           engine::scaleTo(0.4f, 0.6f)});
}

}  // namespace

// Sets the warnings from the current count, so it also takes them back when shots are gained:
// going from 4 to 7 hides the red background but keeps the offers, and above ten the offers go
// too.
void BubbleClear::lowShotsPrompts() {
  if (stepsLeft > kOffersFrom) {
    if (lowStepsBackground) lowStepsBackground->setVisible(false);
    // The casts give buttons and glows one common type, which the list needs.
    for (engine::Node* offer :
         {static_cast<engine::Node*>(tenBallButton.get()), static_cast<engine::Node*>(tenBallGlow.get()),
          static_cast<engine::Node*>(videoBallButton.get()),
          static_cast<engine::Node*>(videoBallGlow.get())}) {
      offer->setVisible(false);
    }
    return;
  }
  doGuideFirstTime(GUIDE_MOVE);
  SDKUtil& sdk = SDKUtil::getInstance();
  // The tip sets the offers' scale to 0, so although they become visible just below, nothing shows
  // until the tip has left.
  if (stepsLeft == kOffersFrom) slideTenShotsTip();
  tenBallButton->setVisible(true);
  tenBallGlow->setVisible(true);
  if (sdk.hasVideo()) {
    hasVideoCallback(1, 0);
  } else {
    CommonTool::isStepVideoReady();
  }
  // Looked up by tag first, because otherwise each low turn would add one more endless blink to
  // the label.
  if (!stepsLabel->actionByTag(kBlinkTag)) {
    auto blinking = engine::repeatForever(engine::blink(kBlinkSeconds, 1));
    blinking->setTag(kBlinkTag);
    stepsLabel->runAction(blinking);
  }
  stepsLabel->setColor(kWarningRed);
  shooter->setAnimation(0, "daiji2", true);
  // A negative limit means that there is no slot to point at.
  if (stepsLeft == kHintAt && propHintLimit >= 0) showPropHint();
  if (stepsLeft <= kRedFrom) {
    // Made on first need, then kept and only shown or hidden, so its pulse is set up once.
    if (!lowStepsBackground) makeLowStepsBackground();
    lowStepsBackground->setVisible(true);
  } else if (lowStepsBackground) {
    lowStepsBackground->setVisible(false);
  }
}

void BubbleClear::slideTenShotsTip() {
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.FireNewEvent("level_left_10", "level", level);
  playSound("Sounds/ring.mp3");
  tenBallButton->setScale(0);
  tenBallGlow->setScale(0);
  videoBallButton->setScale(0);
  videoBallGlow->setScale(0);

  const float w = engine::Director::instance().visibleSize().width;
  auto tip = engine::Sprite::createWithFrameName("left10Tips.png");
  tip->setAnchor({0, 0.5f});
  // Anchored at its left edge, the tip starts just outside the right side. On a width of 800 it
  // slides to 450, stays two seconds and slides back.
  tip->setPosition(w, kTipY);
  hudRoot->addChild(tip, kTipZ);
  // Runs when the tip is out of view again, after 3 seconds. The board is held weakly because it
  // may be gone by then.
  auto growOffers = [board = engine::weakOf(this)] {
    engine::Ref<BubbleClear> b = board.lock();
    if (!b) return;
    b->tenBallButton->runAction(engine::scaleTo(kOfferGrowSeconds, kTenBallScale));
    b->tenBallGlow->runAction(engine::scaleTo(kOfferGrowSeconds, kGlowScale));
    b->videoBallGlow->runAction(engine::scaleTo(kOfferGrowSeconds, kGlowScale));
    // Grows from 0 within the first wobble, so this button needs no separate growth as the other
    // three do.
    b->videoBallButton->runAction(engine::repeatForever(wobble()));
  };
  tip->runAction(engine::sequence(
      {engine::moveTo(kTipSlideSeconds, {w - kTipSlide, kTipY}), engine::delay(kTipStaySeconds),
       engine::moveTo(kTipSlideSeconds, {w, kTipY}), engine::call(growOffers), engine::removeSelf()}));
  sdk.addUserEvent("event", "game_diamonds_10_show");
}

void BubbleClear::makeLowStepsBackground() {
  const engine::Size visible = engine::Director::instance().visibleSize();
  lowStepsBackground = engine::Sprite::create("BG/REDbg.png");
  lowStepsBackground->setAnchor({0, 0});
  // The picture is taken as 800 by 1280 and stretched on each axis by itself: 1080 by 1920 gives
  // 1.35 and 1.5.
  lowStepsBackground->setScale(visible.width / 800, visible.height / 1280);
  // One pulse lasts a second, between opacity 100 and full.
  lowStepsBackground->runAction(engine::repeatForever(
      engine::sequence(engine::fadeTo(kRedFadeSeconds, kRedLow), engine::fadeTo(kRedFadeSeconds, 255))));
  if (auto screen = AnimationPool::getInstance().liveGameScene.lock())
    screen->addChild(lowStepsBackground, kRedBackgroundZ);
}

// Points at a random prop through a hole in a dimmed screen. The draw is cut to a whole slot
// number: with a limit of 2, a draw of 0.5 gives 1.5 and so slot 1.
void BubbleClear::showPropHint() {
  // Drawn from the C library's generator, as the firecracker's picks are.
  const auto k = static_cast<size_t>(engine::random::systemDraw() * (propHintLimit + 1));
  // Given back by the closing step at the end of the hint.
  canShoot = false;

  // Turns the slot's place, counted from the bar's lower left corner, into the HUD's coordinates.
  // A bar of 800 by 200 at (400, 120) with a slot at (150, 90) gives (150, 110).
  const engine::Size bar = bottomBar->contentSize();
  const engine::Vec2 point =
      propSlot(k)->position() + bottomBar->position() - engine::Vec2{bar.width / 2, bar.height / 2};

  auto dim = engine::LayerColor::create({0, 0, 0, 0});
  dim->setScale(2);
  dim->runAction(engine::fadeTo(kHintDimSeconds, kHintDim));
  // The queue's jump hands the shot back before the hint is over: the dimmed screen holds it.
  swallowTouches(*dim);
  auto stencil = engine::Sprite::create("fang.png");
  stencil->setPosition(point);
  stencil->setScale(kHintOpenScale);
  stencil->runAction(engine::scaleTo(kHintCloseSeconds, 1));
  auto clip = engine::ClippingNode::create(stencil);
  // Inverted, the clip draws the dimming everywhere except where the stencil is. The alpha
  // threshold makes the hole follow the picture's shape, not its rectangle.
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  clip->addChild(dim, kHintZ);
  clip->setName("grade_clip");
  hudRoot->addChild(clip, kHintZ);

  // Shrinks with the same scale and time as the stencil, so that it stays around the hole as it
  // closes.
  auto ring = engine::ui::Button::create("circle3.png", "circle3.png");
  ring->setPosition(point);
  ring->setScale(kHintOpenScale);
  ring->setOpacity(0);
  ring->setName("grade_cicle");
  hudRoot->addChild(ring, kHintZ);
  ring->runAction(engine::scaleTo(kHintCloseSeconds, 1));
  ring->runAction(engine::fadeTo(kHintDimSeconds, kHintDim));

  // The delay equals the closing time, so the prop moves once the hole has closed on it. The
  // wiggle takes 1.2 seconds and is over before the hint ends.
  propButton(k)->runAction(
      engine::sequence({engine::delay(kHintWiggleDelay), engine::scaleTo(0.3f, 1.5f),
                        engine::rotateTo(0.1f, 30), engine::rotateTo(0.2f, -30), engine::rotateTo(0.2f, 30),
                        engine::rotateTo(0.1f, 0), engine::scaleTo(0.3f, 1)}));

  // Each part is held weakly and checked by itself, so one that has gone does not stop the others
  // from being put away.
  auto end = [board = engine::weakOf(this), dimmed = engine::weakOf(dim.get()),
              clipped = engine::weakOf(clip.get()), lit = engine::weakOf(ring.get())] {
    if (auto b = board.lock()) b->canShoot = true;
    if (auto layer = dimmed.lock()) layer->runAction(engine::fadeOut(kHintFadeSeconds));
    if (auto node = clipped.lock()) {
      // The dimming is the clip's child and would vanish with it, so the clip waits until the fade
      // is over.
      node->runAction(engine::sequence(engine::delay(kHintFadeSeconds), engine::removeSelf()));
    }
    if (auto button = lit.lock())
      button->runAction(engine::sequence(engine::fadeOut(kHintFadeSeconds), engine::removeSelf()));
  };
  // Fires after 2 seconds. The clip itself runs this wait, so it has to stay on the HUD until then
  // for the shot to be given back.
  clip->runAction(engine::sequence(engine::delay(kHintWiggleDelay + kHintRestSeconds), engine::call(end)));
}

}  // namespace quintaro
