/*
 * Moves the waiting balls up one place after a shot: the next ball jumps into the shooter, and a
 * new one is drawn behind it. With three balls in play, the third moves up to next and the draw
 * fills the third place. The last ball waiting is first checked against the colours still in the
 * grid.
 */
#include "board/hex_geometry.h"
#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "engine/actions/actions.h"
#include "engine/render/clipping_node.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

constexpr int kCurrentBallTag = 200000;
constexpr int kCurrentBallZ = 999;
constexpr int kNextBallZ = 998;
constexpr int kThirdBallZ = 997;
/// The ball moving into the shooter lands here, just below the launcher point.
constexpr float kShooterSeatHeight = 250;
constexpr float kJumpSeconds = 0.2f;
constexpr float kJumpHeight = 20;
constexpr float kGrowSeconds = 0.2f;

bool threeBallBox() {
  return CommonTool::getInstance()->preLevelPropSelected[0];
}

}  // namespace

// Scans the whole grid, rows scrolled above the screen included, and compares first colours only.
// A ball without a colour code gives false.
bool BubbleClear::haveCellType(const PopCell& ball) const {
  if (!isColourCode(ball.cellType)) return false;
  bool found = false;
  forEachCell([&](PopCell& cell) { found = found || cell.cellType == ball.cellType; });
  return found;
}

// The old `currentBall` is overwritten without leaving the scene, so the caller removes its node
// first, as `overAction` does.
void BubbleClear::moveQueue() {
  const board::HexGeometry g = geometry();
  const engine::Vec2 seat{g.width() / 2, kShooterSeatHeight};
  const bool three = threeBallBox();

  // The last ball of the queue is drawn again when its colour has left the grid; specials stay.
  engine::Ref<PopCell>& last = three ? thirdBall : nextBall;
  // `last` is a reference, so the redraw replaces the member itself. With two balls, the redrawn
  // ball is the one that jumps below.
  if (last && last->isPlainColor && !haveCellType(*last)) {
    last->removeFromParent();
    last = randomCell();
    AnimationPool::sizeCircleTo(*last);
    addChild(last, three ? kThirdBallZ : kNextBallZ);
    last->setPosition(three ? g.thirdBallPosition() : g.nextBallPosition());
  }

  // Swapping stays off until a jump ends, 0.2 seconds later.
  swapAllowed = false;
  auto jumpThenReady = [this](engine::Vec2 to) {
    return engine::sequence(engine::jumpTo(kJumpSeconds, to, kJumpHeight, 1), engine::call([this] {
                              canShoot = true;
                              swapAllowed = true;
                            }));
  };
  if (!nextBall) return;
  nextBall->runAction(jumpThenReady(seat));
  currentBall = nextBall;
  currentBall->setTag(kCurrentBallTag);
  currentBall->setLocalZOrder(kCurrentBallZ);
  if (three && thirdBall) {
    thirdBall->runAction(jumpThenReady(g.nextBallPosition()));
    nextBall = thirdBall;
    nextBall->setLocalZOrder(kNextBallZ);
    thirdBall = randomCell();
    AnimationPool::sizeCircleTo(*thirdBall);
    addChild(thirdBall, kThirdBallZ);
    thirdBall->setPosition(g.thirdBallPosition());
  } else {
    nextBall = randomCell();
    AnimationPool::sizeCircleTo(*nextBall);
    addChild(nextBall, kNextBallZ);
    nextBall->setPosition(g.nextBallPosition());
    // Read before the scale is zeroed, so that the ball grows back to this size.
    const float sized = nextBall->scale();
    nextBall->setScale(0);
    nextBall->runAction(engine::scaleTo(kGrowSeconds, sized));
  }

  if (three && stepsLeft <= 1 && thirdBall) thirdBall->setVisible(false);
  // The last shot is already in the shooter, so the ball behind it is hidden but stays in the
  // queue.
  if (stepsLeft == 1) {
    nextBall->setVisible(false);
    currentBall->setVisible(true);
  }

  // The aim line shows the dots of the ball now in the shooter.
  refreshAimLine();
}

}  // namespace quintaro
