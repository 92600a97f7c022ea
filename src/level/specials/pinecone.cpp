#include <algorithm>
#include <cmath>
#include <string>

#include "core/services/animation_pool.h"
#include "core/ui/pooled_effect.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/render/sprite.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/specials/special_steps.h"

namespace quintaro {
namespace {

constexpr float kPineconeSettleSeconds = 1.3f;
/// The pinecone stays claimed while it plays its catch.
constexpr float kPineconeBusySeconds = 1.0f;
/// The spread leaves the pinecone after this delay, flies onto its cell and waits there.
constexpr float kSpreadDelaySeconds = 0.5f;
constexpr float kSpreadFlightSeconds = 0.2f;
constexpr float kSpreadStaySeconds = 0.4f;
/// A reached cell takes the colour this long after the spread leaves.
constexpr float kRecolourSeconds = 0.6f;
constexpr int kSpreadZ = 100000;
constexpr int kSpiritCoverZ = 10;
/// Within this many points of the same x, the spread points straight up or down.
constexpr float kStraightSpreadPoints = 5;

std::string colourFrame(char colour) {
  return std::string("PopColor") + colour + ".png";
}

/// Degrees, clockwise from straight up, that turn the spread from `from` towards `to`.
float spreadTurn(engine::Vec2 from, engine::Vec2 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  if (std::abs(dx) <= kStraightSpreadPoints) return dy > 0 ? 0.0f : -180.0f;
  const float slope = std::atan(dy / dx) * 180.0f / engine::kPi;
  return dx > 0 ? 90 - slope : -(90 + slope);
}

void recolour(PopCell& cell, char colour) {
  cell.cellType = colour;
  if (cell.isDouble) {
    if (cell.shellSprite) cell.shellSprite->setVisible(false);
    cell.isDouble = false;
    cell.hiddenColor = '?';
    cell.matchedColor = '?';
  }
  if (cell.hasSpirit) {
    engine::Ref<engine::Sprite> cover = engine::Sprite::createWithFrameName("JL_qiu.png");
    cover->setPosition({cell.contentSize().width / 2, cell.contentSize().height / 2});
    cover->setVisible(false);
    cell.addChild(cover, kSpiritCoverZ, kTagCover);
  }
  if (cell.picture) {
    cell.picture->setSpriteFrame(colourFrame(colour));
    AnimationPool::sizeCircleTo(*cell.picture);
  }
  cell.isBusy = false;
}

}  // namespace

void BubbleClear::findPinecone(PopCell& landed) {
  if (!landed.isPlainColor) return;
  for (const engine::Ref<PopCell>& near : getNear6Pop(landed)) {
    if (near->cellType == 'P' && !near->lockClosed) doPinecone(*near, landed.cellType, false);
  }
}

void BubbleClear::doPinecone(PopCell& pinecone, char colour, bool dispatched) {
  if (pinecone.isBusy) return;
  engine::Ref<PopCell> held = engine::refOf(&pinecone);
  // A scripted level may draw a special as its next ball; that is no colour to spread.
  if (!isColourCode(colour)) {
    emptySlot(pinecone);
    pinecone.clearBubble();
    return;
  }
  pineconeUsed = true;
  pinecone.isBusy = true;
  pinecone.doPineconeByAction(dispatched, colour);
  pinecone.cellType = colour;
  pinecone.isPlainColor = true;
  pinecone.hasAction = false;
  const bool onScreen = !pinecone.isOutScreen();
  // Set off by an effect, it goes; touched by a ball, it stays as a bubble of the ball's colour.
  if (dispatched) {
    emptySlot(pinecone);
    if (pinecone.picture) pinecone.picture->setVisible(false);
    pinecone.isBusy = false;
    pinecone.clearBubble();
  }
  if (pinecone.picture) pinecone.picture->setSpriteFrame(colourFrame(colour));
  settleTime = std::max(settleTime, kPineconeSettleSeconds);
  afterOn(*this, kPineconeBusySeconds, pinecone, [](PopCell& cell) { cell.isBusy = false; });

  const engine::Vec2 from = pinecone.position();
  for (const engine::Ref<PopCell>& near : getNear18Pop(pinecone)) {
    if (!near->isPlainColor || near->isBusy || near->inGroup || near->hasIce) continue;
    // Claimed until it has its colour, so that nothing else takes it meanwhile.
    near->isBusy = true;
    const engine::Vec2 to = near->position();
    if (onScreen) {
      after(kSpreadDelaySeconds, [this, from, to, colour] {
        engine::Ref<Animations> spread = takeEffect(EFF_PINECONE_SPREAD, *bubbleNode, from, kSpreadZ);
        if (spread->armature) spread->armature->play(colour - '1');
        spread->setRotation(spreadTurn(from, to));
        Animations* shown = spread.get();
        spread->runAction(engine::sequence(engine::moveTo(kSpreadFlightSeconds, to),
                                           engine::delay(kSpreadStaySeconds), engine::call([shown] {
                                             shown->setRotation(0);
                                             giveBack(*shown);
                                           })));
      });
    }
    afterOn(*this, kSpreadDelaySeconds + kRecolourSeconds, *near,
            [colour](PopCell& cell) { recolour(cell, colour); });
  }
}

}  // namespace quintaro
