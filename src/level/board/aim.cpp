#include "board/aim_path.h"
#include "core/services/common_tool.h"
#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/input/touch.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/board/line_ball.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

/// The HUD dims while the player aims, so that the aim line reads over it.
constexpr uint8_t kAimingHudOpacity = 100;
constexpr uint8_t kRestingHudOpacity = 255;
constexpr float kHudFadeSeconds = 0.1f;
constexpr int kHudFadeTag = 7301;

/// Below this many shots the shooter looks worried.
constexpr int kWorriedBelowSteps = 11;

constexpr engine::Vec2 kNoSlot{-1, -1};

/// What each slot of the grid holds, as the aim sees it.
board::GridFill fillOf(const BubbleNode& grid) {
  board::GridFill fill;
  for (int row = 0; row < board::kRows; ++row) {
    for (int col = 0; col < board::kColumns; ++col) {
      const PopCell* cell = grid.at(row, col);
      if (!cell) continue;
      fill.set({row, col}, cell->cellType == 'N' ? board::SlotFill::transparent : board::SlotFill::solid);
    }
  }
  return fill;
}

void fadeHud(engine::ui::Layout* hud, uint8_t opacity) {
  if (!hud) return;
  hud->stopActionByTag(kHudFadeTag);
  engine::Ref<engine::FiniteAction> fade = engine::fadeTo(kHudFadeSeconds, opacity);
  fade->setTag(kHudFadeTag);
  hud->runAction(fade);
}

}  // namespace

bool BubbleClear::onTouchesBegan(engine::input::Touch& touch) {
  CommonTool::buttonPress();
  if (!canShoot || !currentBall) return false;
  engine::Vec2 ball = currentBall->position();
  if (!board::isInAimCone(touch.location, ball)) return false;
  fadeHud(hudRoot.get(), kAimingHudOpacity);
  getTheShootDirection(touch.location, ball);
  aimClip->setVisible(true);
  setShooterAiming(true);
  return true;
}

void BubbleClear::onTouchesMoved(engine::input::Touch& touch) {
  aimLine->hideLineNode();
  engine::Vec2 ball = currentBall->position();
  if (board::isInAimCone(touch.location, ball)) {
    aimClip->setVisible(true);
    getTheShootDirection(touch.location, ball);
    setShooterAiming(true);
  } else {
    setShooterAiming(false);
    aimClip->setVisible(false);
    aimMarker->setVisible(false);
  }
}

void BubbleClear::onTouchesEnded(engine::input::Touch& touch) {
  engine::Vec2 ball = currentBall->position();
  // The ball may have been taken from the shooter while the finger was down.
  if (!canShoot || !board::isInAimCone(touch.location, ball)) {
    cancelAim();
    return;
  }
  fadeHud(hudRoot.get(), kRestingHudOpacity);
  fire(touch.location, ball);
}

void BubbleClear::refreshAimLine() {
  if (aimLine) aimLine->removeFromParent();
  aimLine = LineBall::createWithType(currentBall->cellType);
  aimLine->setPosition(0, 0);
  aimLine->setVisible(false);
  if (aimClip) aimClip->addChild(aimLine);
}

void BubbleClear::cancelAim() {
  fadeHud(hudRoot.get(), kRestingHudOpacity);
  aimLine->hideLineNode();
  aimClip->setVisible(false);
  aimMarker->setVisible(false);
  setShooterAiming(false);
}

void BubbleClear::setShooterAiming(bool aiming) {
  if (aiming == shooterAiming_) return;
  shooterAiming_ = aiming;
  bool worried = stepsLeft < kWorriedBelowSteps;
  if (aiming) {
    shooter->setAnimation(0, worried ? "miaozhun2" : "miaozhun", false);
  } else {
    shooter->setAnimation(0, worried ? "daiji2" : "daiji", true);
  }
}

engine::Vec2 BubbleClear::getTheShootDirection(engine::Vec2 touch, engine::Vec2 ball) {
  aimLine->setVisible(true);
  aimMarker->setVisible(true);
  board::GridFill fill = fillOf(*bubbleNode);
  placeMarker(*aimMarker, markSlot(touch, ball, false, fill));
  engine::Vec2 landing = markSlot(touch, ball, true, fill);
  placeMarker(*landingMarker, landing);
  if (currentBall->cellType == 'f') {
    // The fire ball flies straight through: only its first piece shows, and it lands nowhere.
    aimMarker->setVisible(false);
    landingMarker->setVisible(false);
    aimLine->segments[1]->setVisible(false);
  }
  return landing;
}

void BubbleClear::placeMarker(PopCell& marker, engine::Vec2 rowCol) {
  int row = static_cast<int>(rowCol.x);
  int col = static_cast<int>(rowCol.y);
  marker.row = row;
  marker.col = col;
  if (row < 0) {
    marker.setVisible(false);
    return;
  }
  marker.setPosition(getPositionWithBubbleNode(row, col));
}

board::AimPath BubbleClear::shotPath(engine::Vec2 touch, engine::Vec2 ball) const {
  return board::aimPathToward(geometry(), touch, ball, geometry().height() + gridOffset());
}

engine::Vec2 BubbleClear::getMarkPoint(engine::Vec2 touch, engine::Vec2 ball, bool passTransparent) {
  return markSlot(touch, ball, passTransparent, fillOf(*bubbleNode));
}

engine::Vec2 BubbleClear::markSlot(engine::Vec2 touch, engine::Vec2 ball, bool passTransparent,
                                   const board::GridFill& fill) {
  board::HexGeometry geo = geometry();
  bool vertical = touch.x == ball.x;
  double slope = vertical ? 0.0 : (touch.y - ball.y) / (touch.x - ball.x);
  board::AimPath path = aimLine->getLineFunction(slope, geo.height() + gridOffset(), vertical);
  board::MarkPoint mark = board::markPoint(geo, path, gridOffset(), fill, passTransparent);

  if (!passTransparent) {
    // The dots stop at the first bubble the path meets (at the ceiling when it meets none).
    float top = mark.hit ? getPositionWithCoordinate(mark.hit->row, mark.hit->col).y
                         : geo.height() - board::HexGeometry::kCeilingDrop;
    // The level build gave the clip a drawn band; it is drawn again, so aiming allocates nothing.
    redrawAimStencil(static_cast<engine::DrawNode&>(*aimClip->stencil()), {geo.leftWall(), 0},
                     {geo.rightWall(), 0}, {geo.rightWall(), top}, {geo.leftWall(), top});
    // A hit beyond the two pieces shown would put the marker where no dots lead.
    if (mark.hitLine >= 2) aimMarker->setVisible(false);
  }
  if (!mark.slot) return kNoSlot;
  return {static_cast<float>(mark.slot->row), static_cast<float>(mark.slot->col)};
}

}  // namespace quintaro
