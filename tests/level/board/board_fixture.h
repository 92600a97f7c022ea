#pragma once

#include <numbers>
#include <string>

#include "core/services/animation_pool.h"
#include "engine/input/dispatcher.h"
#include "engine/render/clipping_node.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/board/line_ball.h"
#include "level/cell/pop_cell.h"
#include "level/support/level_test.h"

namespace quintaro::testing {

/// A level on its game screen, shot at finger by finger: a touch goes down, moves and lifts as
/// separate steps, so that a test can look at the aim between them and count the frames of a
/// flight. Positions are on the 800 x 1280 screen: a cell is 66.67 points wide, row 0 hangs at
/// y 1161.67 and each row lies 57.74 points lower; the launcher is at (400, 270).
class BoardTest : public LevelTest {
 protected:
  /// Plays a level of these rows and waits until the player may aim; the first balls of the queue
  /// are `balls`. A water level, so that a full top row keeps the goal out of reach.
  void playRows(std::vector<std::string> rows, std::string balls = "2222222222", int shots = 30) {
    LevelSpec plan;
    plan.rows = std::move(rows);
    plan.scriptedBalls = std::move(balls);
    plan.shots = shots;
    plan.gameType = 2;
    play(plan);
    ASSERT_TRUE(untilReady());
  }

  static void down(engine::Vec2 p) { engine::input::Dispatcher::instance().touchDown(p); }
  static void move(engine::Vec2 p) { engine::input::Dispatcher::instance().touchMove(p); }
  static void up(engine::Vec2 p) { engine::input::Dispatcher::instance().touchUp(p); }

  /// A point above the launcher, `degrees` from the vertical (positive to the right).
  static engine::Vec2 aimPoint(double degrees, double reach = 300);

  /// The slot a marker stands on.
  static board::Slot slotOf(const PopCell& marker) { return {marker.row, marker.col}; }
  char codeAt(int row, int col) const {
    const PopCell* cell = board().cellAt(row, col);
    return cell ? cell->cellType : '0';
  }
  /// Frames run until the shot ball is in the grid, at most two seconds; -1 when it never is.
  int framesUntilLanded() {
    for (int n = 0; n <= 120; ++n) {
      if (board().ballLanded) return n;
      frames(1);
    }
    return -1;
  }
  /// Puts a ball of `code` into the shooter, as a pet skill or a prop does, with its aim line.
  void loadBall(char code);
};

inline engine::Vec2 BoardTest::aimPoint(double degrees, double reach) {
  double radians = degrees * std::numbers::pi / 180;
  return {400 + static_cast<float>(reach * std::sin(radians)),
          270 + static_cast<float>(reach * std::cos(radians))};
}

inline void BoardTest::loadBall(char code) {
  BubbleClear& b = board();
  engine::Ref<PopCell> ball = PopCell::createWithType(code, -1, -1);
  AnimationPool::sizeCircleTo(*ball);
  ball->setPosition(b.geometry().launcher());
  b.currentBall->removeFromParent();
  b.addChild(ball, 999, 200000);
  b.currentBall = ball;
  b.refreshAimLine();
}

}  // namespace quintaro::testing
