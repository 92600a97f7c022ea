// The tip over a locked prop: when it opens, shown for a moment on a tap on the lock.

#include "core/ui/layout_child.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/hud/props.h"

namespace quintaro {
namespace {

constexpr std::string_view kLockTipLayout = "CSBs/daojuJiesuoTishi1.csb";
constexpr engine::Vec2 kAboveLock{0, 30};
constexpr int kLockTipZ = 10;
constexpr engine::Vec2 kTextAt{40, 90};
constexpr float kTextScale = 0.66f;
constexpr float kTipSeconds = 1;
constexpr float kTipFadeSeconds = 0.2f;

}  // namespace

void BubbleClear::showLockTip(size_t prop) {
  if (lockTip) {
    // Stopped first, so that the old tip's pending callback cannot run later and clear lockTip
    // when it already holds the new tip.
    lockTip->stopAllActions();
    lockTip->removeFromParent();
  }
  const PropKind& kind = kProps[prop];
  // Meant for the bomb and the vine: any other index takes the vine's lock, and kColorProp has an
  // empty lockText to offer as the picture.
  engine::ui::Button& lock = *(prop == kBombProp ? bombLockButton : vineLockButton);
  engine::Ref<engine::LayoutRoot> tip = engine::layouts::createNode(kLockTipLayout);
  tip->setPosition(lock.position() + kAboveLock);
  tip->setScale(1);
  propSlot(prop)->addChild(tip, kLockTipZ);
  engine::setNodePicture(*layoutChild<engine::Node>(*tip, "caiqiu_193"), kind.picture);
  auto text = engine::Sprite::create(kind.lockText);
  text->setPosition(kTextAt);
  text->setScale(kTextScale);
  tip->addChild(text, kLockTipZ);
  // Lets the fade below reach the picture and the text, which hang under the tip.
  tip->setCascadeOpacity(true);
  lockTip = tip;
  // The tip stands for 1 s, fades for 0.2 s and is gone after 1.2 s. lockTip is cleared just
  // before the removal, through a weak handle because the board may go first.
  tip->runAction(engine::sequence({engine::delay(kTipSeconds), engine::fadeOut(kTipFadeSeconds),
                                   engine::call([board = engine::weakOf(this)] {
                                     if (auto b = board.lock()) b->lockTip = nullptr;
                                   }),
                                   engine::removeSelf()}));
}

}  // namespace quintaro
