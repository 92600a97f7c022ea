/*
 * Runs the rating prompt: a looping hand demonstration, star picking by touch, and a submit step
 * that leads on to the next level. The demonstration and the touches both light stars through
 * setStar, which also records the last lit star in `chosenStars`. Submit reads that value, plays
 * the closing frames, and after the delay swaps the prompt for the pre-level popup.
 */
#include "core/rewards/prompts/rate_layer.h"

#include <fmt/format.h>

#include <string>

#include "core/entry/start_layer.h"
#include "core/rewards/prompts/prompt_keys.h"
#include "core/ui/design_size.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/input/dispatcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/pinxing.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{55, 70};
constexpr float kCloseSeconds = 0.4f;

constexpr std::string_view kLitStar = "CSBs/pinxing/x2.png";
constexpr std::string_view kUnlitStar = "CSBs/pinxing/x1.png";
// This is the index of the fifth star, not a count, because `chosenStars` counts from 0.
constexpr int kFiveStars = 4;

// The submit button breathes until it is pressed.
constexpr float kPulseScale = 1.06f;
constexpr float kPulseSeconds = 0.8f;

// The hand's demonstration: it slides along the stars, lighting one more at each step, lets go
// of them all and slides back.
constexpr std::string_view kHandPicture = "CSBs/yindao/hand.png";
constexpr std::string_view kHandName = "grade_hand";
constexpr float kDemoAfter = 0.5f;
constexpr engine::Vec2 kHandStart{140, 180};
constexpr int kHandZ = 200;
constexpr float kSlideSeconds = 0.8f;
constexpr float kSlideWidth = 400;
constexpr float kStepSeconds = 0.2f;
// Four steps of 0.2 s fill the slide's 0.8 s exactly, so the hand moves 100 points per step. A
// change to one of these values needs the others changed to match.
constexpr int kSteps = 4;
constexpr float kLetGoAfter = 0.1f;
constexpr float kBackSeconds = 0.2f;

constexpr int kLastLevel = 400;

}  // namespace

engine::Ref<RateLayer> RateLayer::create() {
  auto popup = engine::make<RateLayer>();
  if (!popup->init()) return nullptr;
  return popup;
}

bool RateLayer::init() {
  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds},
             ScreenFit::AsMade);
  // Made for the design width; a taller or shorter screen centres it and crops what is beyond.
  engine::Size visible = engine::Director::instance().visibleSize();
  layout().setScale(kDesignWidth / visible.width);
  layout().setPosition(0, (visible.height - visible.width * kDesignHeight / kDesignWidth) / 2);

  panel_ = child("stepmain_1");
  submitButton = layoutChild<engine::ui::Button>(layout(), "Button_4", panel_.get());
  submitButton->setVisible(false);
  // The pulse starts while the button is still hidden and simply goes on once it appears. One
  // breath takes 1.6 s, up to 1.06 and back to 1.
  submitButton->runAction(engine::repeatForever(
      engine::sequence(engine::scaleTo(kPulseSeconds, kPulseScale), engine::scaleTo(kPulseSeconds, 1))));
  for (int i = 0; i < kStars; ++i) {
    // The layout numbers its stars from 1: `starNodes[0]` is "starbg_1".
    starNodes[i] = layoutChild<engine::Sprite>(layout(), fmt::format("starbg_{}", i + 1), panel_.get());
  }
  onChoice(
      *submitButton, [this] { submit(); }, Feedback::Tint);

  after(kDemoAfter, [this] { startDemo(); });
  listenToStars();
  return true;
}

void RateLayer::setStar(int last) {
  chosenStars = last;
  // Every star is set, not just the new one, so moving back to a lower star also puts out those
  // above it: 2 lights stars 0 to 2 and leaves 3 and 4 unlit.
  for (int i = 0; i < kStars; ++i) starNodes[i]->setTexture(i <= last ? kLitStar : kUnlitStar);
}

void RateLayer::startDemo() {
  auto hand = engine::Sprite::create(kHandPicture);
  hand->setName(std::string(kHandName));
  hand->setPosition(kHandStart);
  panel_->addChild(hand, kHandZ);
  // The delay comes before the call, so the first star change of a round happens 0.2 s into the
  // slide.
  auto step = engine::sequence(engine::delay(kStepSeconds), engine::call([this] {
                                 ++demoCounter;
                                 setStar(demoCounter % kStars);
                               }));
  // A round lasts 1.1 s: 0.8 s of slide, 0.1 s of pause and 0.2 s back. The way back goes to a
  // fixed point instead of by a distance, so no offset builds up over the rounds. The whole loop
  // hangs on the hand, and removing the hand ends it.
  hand->runAction(engine::repeatForever(engine::sequence(
      engine::spawn(engine::moveBy(kSlideSeconds, {kSlideWidth, 0}), engine::repeat(step, kSteps)),
      engine::delay(kLetGoAfter), engine::call([this] { setStar(-1); }),
      engine::moveTo(kBackSeconds, kHandStart))));
}

int RateLayer::starAt(engine::Vec2 world) const {
  // The point is brought into the panel's space because the stars' boxes are compared there. If
  // two boxes overlap, the star further left wins.
  engine::Vec2 at = panel_->toLocal(world);
  for (int i = 0; i < kStars; ++i) {
    if (starNodes[i]->boundingBox().contains(at)) return i;
  }
  return -1;
}

void RateLayer::listenToStars() {
  auto listener = engine::make<engine::input::TouchListener>();
  listener->swallows = true;
  listener->began = [this](engine::input::Touch& touch) {
    int star = starAt(touch.location);
    if (star >= 0) {
      // The player has found the stars: the demonstration ends for good.
      if (auto hand = panel_->childByName(kHandName)) hand->removeFromParent();
      setStar(star);
    }
    // The touch is claimed even when it begins beside the stars, so a drag can slide onto them,
    // and lifting the finger anywhere shows the submit button.
    return true;
  };
  listener->moved = [this](engine::input::Touch& touch) {
    int star = starAt(touch.location);
    // Off the stars, the last choice stays as it was.
    if (star >= 0) setStar(star);
  };
  listener->ended = [this](engine::input::Touch&) { submitButton->setVisible(true); };
  engine::input::Dispatcher::instance().addTouchListener(*panel_, listener);
}

void RateLayer::submit() {
  // The button is switched off first, so a second press during the closing cannot open the next
  // popup twice.
  submitButton->setTouchEnabled(false);
  if (chosenStars == kFiveStars) {
    SDKUtil::getInstance().addUserEvent("onEvent", "click_5star");
    prompt_keys::kHasRated.set(true);
  }
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  after(kCloseSeconds, [this] {
    // The popup is about to be removed inside its own callback, and this reference keeps it alive
    // until the callback ends.
    engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
    int highest = sdk_keys::kHighestLevel.get();
    // A highest level of 399 opens level 400; at 400 there is no next level and the prompt just
    // goes. The parent is used before the removal below, which detaches the prompt from it.
    if (highest < kLastLevel && parent()) {
      parent()->addChild(StartLayer::createWithLevel(highest + 1), StartLayer::kZ);
    }
    removeFromParent();
  });
}

}  // namespace quintaro
