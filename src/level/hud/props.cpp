// The prop bar at the bottom of the HUD: the colour ball, the bomb and the vine, loaded into the
// shooter in place of the current ball, and the prop mode with its cancel button while one is.

#include "level/hud/props.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/hud/hud_layout.h"
#include "level/popups/shop/board_shop.h"

namespace quintaro {
namespace {

constexpr int kCurrentBallTag = 200000;
/// The prop ball sits low among the shooter's children, under the waiting balls' z-orders.
constexpr int kPropBallZ = 2;
constexpr int kSlotZ = 2;
constexpr int kButtonZ = 2;
constexpr int kGlowZ = 1;
// The lock shares its place with the button and lies beneath it, so the button has to be hidden
// whenever the lock is shown.
constexpr int kLockZ = 1;
constexpr int kCancelZ = 2;
constexpr float kSlotScale = 1.1f;
constexpr float kButtonScale = 1.1f;
/// The buttons' names, by prop index, for the driver's taps.
constexpr std::array<std::string_view, 3> kButtonNames{"colorProp", "bombProp", "vineProp"};
/// The slots' places from the bottom bar's centre, by prop index.
constexpr std::array<engine::Vec2, 3> kSlotOffsets{{{-150, 70}, {0, 80}, {150, 70}}};
/// The button, its glow and its lock sit this much above the slot's centre.
constexpr engine::Vec2 kOnSlot{0, 5};
constexpr float kCancelY = 60;
// One turn lasts as long as the two pulses of 1 s together, so the repeated action runs on without
// a pause. Each round ends three quarters of a turn further on.
constexpr float kGlowTurnSeconds = 2;
constexpr float kGlowTurnDegrees = 270;
constexpr float kGlowPulseSeconds = 1;
constexpr float kGlowLow = 0.8f;
constexpr float kGlowHigh = 0.9f;
constexpr std::string_view kInfinityPicture = "CSBs/CommonRecouse/wuxian.png";
/// The index of the three-ball box among the pre-level props.
constexpr size_t kThreeBallProp = 0;

bool threeBallBox() {
  return CommonTool::getInstance()->preLevelPropSelected[kThreeBallProp];
}

// An empty stock reads "+" instead of a number, as a tap on it opens the offer: 0 gives "+", 3
// gives "3".
std::string countText(int count) {
  return count < 1 ? std::string("+") : fmt::format("{}", count);
}

engine::Ref<engine::Sprite> turningGlow(engine::Node& slot, std::string_view frame, engine::Vec2 at) {
  auto glow = engine::Sprite::createWithFrameName(frame);
  glow->setPosition(at);
  glow->runAction(engine::repeatForever(
      engine::spawn({engine::rotateBy(kGlowTurnSeconds, kGlowTurnDegrees),
                     engine::sequence(engine::scaleTo(kGlowPulseSeconds, kGlowLow),
                                      engine::scaleTo(kGlowPulseSeconds, kGlowHigh))})));
  slot.addChild(glow, kGlowZ);
  return glow;
}

}  // namespace

// Returns the member itself, not a copy, so that initPropBar can fill it through the call. Any
// index other than the colour ball's and the bomb's means the vine; the two accessors below work
// the same way.
engine::Ref<engine::Sprite>& BubbleClear::propSlot(size_t prop) {
  return prop == kColorProp ? colorSlot : prop == kBombProp ? bombSlot : vineSlot;
}

engine::Ref<engine::ui::Button>& BubbleClear::propButton(size_t prop) {
  return prop == kColorProp ? colorButton : prop == kBombProp ? bombButton : vineButton;
}

engine::Ref<engine::Label>& BubbleClear::propCountLabel(size_t prop) {
  return prop == kColorProp ? colorCountLabel : prop == kBombProp ? bombCountLabel : vineCountLabel;
}

// On its tutorial level a prop is free: tapProp does not ask for stock, and neither loading nor
// cancelling changes the count.
bool BubbleClear::onPropTutorial(size_t prop) const {
  return level == kProps[prop].tutorialLevel;
}

// Builds the three slots and the cancel button on bottomBar, which must exist by then, and fills
// the members that the prop mode later shows and hides. Locks are applied last, once all the
// pictures they hide are there.
void BubbleClear::initPropBar() {
  const engine::Size bar = bottomBar->contentSize();
  // The bar lies on the game screen's HUD, not on the board: its handlers hold the board weakly.
  const engine::Weak<BubbleClear> self = engine::weakOf(this);
  for (size_t prop = 0; prop < kProps.size(); ++prop) {
    const PropKind& kind = kProps[prop];
    auto slot = engine::Sprite::createWithFrameName("PropBottom.png");
    slot->setPosition(bar.width / 2 + kSlotOffsets[prop].x, kSlotOffsets[prop].y);
    slot->setScale(kSlotScale);
    bottomBar->addChild(slot, kSlotZ);
    propSlot(prop) = slot;
    const engine::Size slotSize = slot->contentSize();
    const engine::Vec2 onSlot{slotSize.width / 2 + kOnSlot.x, slotSize.height / 2 + kOnSlot.y};

    auto button = engine::ui::Button::create(kind.picture, kind.picture, kind.picture);
    button->setPosition(onSlot);
    button->setScale(kButtonScale);
    button->setName(std::string(kButtonNames[prop]));
    slot->addChild(button, kButtonZ);
    // `prop` is captured by value because the handler outlives the loop. Only a release loads the
    // prop; a cancelled touch does no more than pass through the press feedback.
    button->onTouch([self, prop](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
      pressAtScale(sender, event, kButtonScale);
      if (auto board = self.lock(); board && event == engine::ui::TouchEvent::Ended) board->tapProp(prop);
    });
    propButton(prop) = button;

    auto glow = turningGlow(*slot, kind.glow, onSlot);
    if (prop == kBombProp) bombGlow = glow;
    if (prop == kVineProp) vineGlow = glow;

    auto label = engine::Label::createWithBitmapFont("fonts/daoju.fnt", countText(kind.count.get()),
                                                     engine::TextAlign::Center);
    const engine::Size buttonSize = button->contentSize();
    const engine::Size labelSize = label->contentSize();
    label->setPosition(buttonSize.width - labelSize.width, labelSize.height / 2);
    button->addChild(label);
    propCountLabel(prop) = label;
    // The infinity sign takes the place of the count. The hidden label stays in its member, so
    // later count changes can still write to it.
    if (onPropTutorial(prop)) {
      label->setVisible(false);
      auto infinity = engine::Sprite::create(kInfinityPicture);
      infinity->setPosition(label->position());
      button->addChild(infinity);
    }

    // Whoever changes a stored count posts the prop's notification to have its label written
    // again, as usingPropShowUI and backingPropShowUI do below.
    engine::NotificationCenter::instance().observe(
        static_cast<engine::Node*>(this), std::string(kind.notification), [this, prop](std::string_view) {
          prop == kColorProp ? colorChange() : prop == kBombProp ? bombChange() : vineChange();
        });

    // The colour ball has no lock of its own: while its tutorial is pending, the whole bar is
    // hidden instead.
    if (prop == kColorProp) continue;
    auto lock = engine::ui::Button::create("Lock.png", "Lock.png", {}, engine::ui::PictureSource::Frame);
    lock->setPosition(onSlot);
    lock->setName(std::string(kButtonNames[prop]) + "Lock");
    lock->setVisible(false);
    slot->addChild(lock, kLockZ);
    // Unlike the prop buttons, the lock answers as soon as the finger goes down.
    lock->onTouch([self, prop](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
      pressAtScale(sender, event, 1);
      if (auto board = self.lock(); board && event == engine::ui::TouchEvent::Began) board->showLockTip(prop);
    });
    (prop == kBombProp ? bombLockButton : vineLockButton) = lock;
  }

  cancelPropButton = engine::ui::Button::create("CSBs/StepRecouse/stepClose.png");
  cancelPropButton->setPosition(bar.width / 2, kCancelY);
  cancelPropButton->setVisible(false);
  cancelPropButton->onTouch([self](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
    pressAtScale(sender, event, 1);
    auto board = self.lock();
    // A cancel is refused while a turn runs or after the level is won, when the launcher must not
    // be changed from here. The `false` asks for the ball that was set aside.
    if (board && event == engine::ui::TouchEvent::Ended && !board->turnRunning && !board->levelWon) {
      board->backingPropShowUI(false);
    }
  });
  bottomBar->addChild(cancelPropButton, kCancelZ);

  // A prop whose tutorial card has not been shown is locked, and the hint of the turn end does not
  // point at it.
  if (kProps[kColorProp].guidePending.get()) {
    bottomBar->setVisible(false);
    // Each pending prop lowers the limit by one, so with all three pending it ends 3 lower.
    --propHintLimit;
  }
  for (size_t prop : {kBombProp, kVineProp}) {
    if (!kProps[prop].guidePending.get()) continue;
    // Button and glow give way to the lock; the slot itself stays.
    propButton(prop)->setVisible(false);
    (prop == kBombProp ? bombGlow : vineGlow)->setVisible(false);
    (prop == kBombProp ? bombLockButton : vineLockButton)->setVisible(true);
    --propHintLimit;
  }
}

// Does nothing while the label has not been created. Unlike showPropCount, it turns a count below
// 1 into "+".
void BubbleClear::setPropCountLabel(size_t prop) {
  if (auto& label = propCountLabel(prop)) label->setString(countText(kProps[prop].count.get()));
}

void BubbleClear::showPropCount(size_t prop) {
  if (auto& label = propCountLabel(prop)) label->setString(fmt::format("{}", kProps[prop].count.get()));
}

void BubbleClear::colorChange() {
  showPropCount(kColorProp);
}

void BubbleClear::bombChange() {
  showPropCount(kBombProp);
}

void BubbleClear::vineChange() {
  showPropCount(kVineProp);
}

// Taps are ignored while shooting is closed or a turn runs. With stock, or on the prop's tutorial
// level, the prop is loaded; otherwise the purchase offer opens and the launcher keeps its ball.
void BubbleClear::tapProp(size_t prop) {
  if (!canShoot || turnRunning) return;
  if (!onPropTutorial(prop) && kProps[prop].count.get() < 1) {
    kGiftTimes.add(1);
    openPropOffer(*this, prop);
    return;
  }
  loadProp(prop);
}

// Sets the current ball aside, hidden, and puts a prop ball in its place. No prop may be armed
// yet: a second call would overwrite savedBall with the first prop ball, and the count of the
// first would be taken twice. usingPropShowUI guards against this by hiding the slots.
void BubbleClear::loadProp(size_t prop) {
  savedBall = currentBall;
  if (savedBall) savedBall->setVisible(false);
  currentBall = PopCell::createWithType(kProps[prop].ballCode, -1, -1);
  currentBall->setTag(kCurrentBallTag);
  AnimationPool::sizeCircleTo(*currentBall);
  currentBall->setPosition(geometry().launcher());
  addChild(currentBall, kPropBallZ);
  // Must be set before usingPropShowUI, which takes the count and changes the display only for
  // armed props.
  propArmed[prop] = true;
  usingPropShowUI();
}

// This and the two functions below skip the checks of tapProp, so the caller must know that the
// launcher is free and the prop in stock. Outside the tutorial level one is still taken from the
// count.
void BubbleClear::useColor() {
  loadProp(kColorProp);
}

void BubbleClear::bombColor() {
  loadProp(kBombProp);
}

void BubbleClear::vineColor() {
  loadProp(kVineProp);
}

// Enters the prop mode: it takes one from the count of each armed prop, then leaves only the
// cancel button in place of the slots, the steps and the waiting balls. It must run once per
// loading, since every call takes again.
void BubbleClear::usingPropShowUI() {
  for (size_t prop = 0; prop < kProps.size(); ++prop) {
    if (!propArmed[prop]) continue;
    const PropKind& kind = kProps[prop];
    if (!onPropTutorial(prop)) kind.count.set(kind.count.get() - 1);
    engine::NotificationCenter::instance().post(kind.notification);
    // The notification's handler writes the plain number; this call after it writes "+" for a
    // count that has dropped from 1 to 0.
    setPropCountLabel(prop);
  }
  if (std::ranges::any_of(propArmed, [](bool armed) { return armed; })) {
    for (size_t prop = 0; prop < kProps.size(); ++prop) propSlot(prop)->setVisible(false);
    stepsButton->setVisible(false);
    nextBallBox->setVisible(false);
    threeBallHeader->setVisible(false);
    if (nextBall) nextBall->setVisible(false);
    // The third ball is part of the display only with the three-ball box, so the same test decides
    // here and when the mode ends.
    if (thirdBall && threeBallBox()) thirdBall->setVisible(false);
    cancelPropButton->setVisible(true);
  }
  refreshAimLine();
}

// Leaves the prop mode. A prop still armed gets its count back whatever `keepBall` says, so a prop
// that has really been used must be disarmed before this call. `keepBall` only decides about the
// launcher: true leaves both currentBall and savedBall as they are, false brings the saved ball
// back.
void BubbleClear::backingPropShowUI(bool keepBall) {
  bool refunded = false;
  for (size_t prop = 0; prop < kProps.size(); ++prop) {
    if (!propArmed[prop]) continue;
    propArmed[prop] = false;
    const PropKind& kind = kProps[prop];
    if (!onPropTutorial(prop)) kind.count.add(1);
    engine::NotificationCenter::instance().post(kind.notification);
    setPropCountLabel(prop);
    refunded = true;
  }
  for (size_t prop = 0; prop < kProps.size(); ++prop) propSlot(prop)->setVisible(true);
  stepsButton->setVisible(true);
  nextBallBox->setVisible(true);
  threeBallHeader->setVisible(true);
  cancelPropButton->setVisible(false);
  // The waiting balls stay hidden only when the level is won and at most one step is left. With 1
  // step and no win yet, or 2 steps after the win, they return.
  if (stepsLeft > 1 || !levelWon) {
    if (nextBall) nextBall->setVisible(true);
    if (thirdBall && threeBallBox()) thirdBall->setVisible(true);
  }
  if (!keepBall && savedBall) {
    // Only after a refund is the prop ball still waiting in the launcher and removed here;
    // otherwise currentBall is replaced without being taken from its parent.
    if (refunded && currentBall) currentBall->removeFromParent();
    // Emptying savedBall along with the swap makes a second call harmless to the launcher: it
    // finds nothing to bring back.
    currentBall = std::exchange(savedBall, nullptr);
    currentBall->setVisible(true);
  }
  // The launcher may hold another ball now, so the aim line is refreshed last, after currentBall
  // is settled.
  refreshAimLine();
}

}  // namespace quintaro
