#pragma once

#include <string>
#include <utility>
#include <vector>

#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/support/level_test.h"

namespace quintaro::testing {

/// A level test that also reaches into the grid: to read cells, take them out or put new ones in,
/// so that a rule can be tried on a board that no shot would leave.
class RulesTest : public LevelTest {
 protected:
  static constexpr float kStillSeconds = 1.2f;

  /// A bird level of these rows, with its first balls and the extras on its cells.
  static LevelSpec level(std::vector<std::string> rows, std::string balls = "",
                         std::vector<LevelSpec::Extra> extras = {}) {
    LevelSpec plan;
    plan.rows = std::move(rows);
    plan.scriptedBalls = std::move(balls);
    plan.extras = std::move(extras);
    return plan;
  }
  static LevelSpec waterLevel(std::vector<std::string> rows, std::string balls = "") {
    LevelSpec plan = level(std::move(rows), std::move(balls));
    plan.gameType = 2;
    return plan;
  }

  /// Plays the level and waits until the first ball may be shot.
  void playReady(const LevelSpec& plan) {
    play(plan);
    ASSERT_TRUE(untilReady());
  }
  void playReady(std::vector<std::string> rows, std::string balls = "",
                 std::vector<LevelSpec::Extra> extras = {}) {
    playReady(level(std::move(rows), std::move(balls), std::move(extras)));
  }

  /// Lets the turn end and checks the rules of play once the board is still: the push-out shake of
  /// a landing (0.45 s) can outlast a quick turn, and a flying bat or a turning ring takes a moment.
  void restAndCheck() {
    seconds(kStillSeconds);
    settleAndCheck();
  }

  PopCell* at(int row, int col) const { return board().cellAt(row, col); }

  /// Takes a cell out of its slot and off the screen at once, as if it had never been there.
  void takeOut(int row, int col) {
    engine::Ref<PopCell> cell = engine::refOf(at(row, col));
    ASSERT_TRUE(cell) << "no cell at (" << row << ", " << col << ")";
    board().emptySlot(*cell);
    cell->removeFromParent();
  }

  /// Puts a new cell of `code` into an empty slot.
  PopCell& put(int row, int col, char code, const std::vector<std::string>& extras = {}) {
    engine::Ref<PopCell> cell = PopCell::createWithType(code, row, col, extras);
    board().bubbleNode->addChild(cell, 1);
    cell->setPosition(board().getPositionWithBubbleNode(row, col));
    board().placeInSlot(cell, row, col);
    return *cell;
  }

  /// As `expectGrid`, with a caged bird read as its colour on both sides ('C' as '3'): the tests
  /// care where a bird is, not how the grid's rows spell it.
  void expectCells(std::vector<std::string> expected) const {
    auto plain = [](std::string row) {
      for (char& code : row) {
        if (code >= 'A' && code <= 'F') code = static_cast<char>(code - 'A' + '1');
      }
      return row;
    };
    for (std::string& row : expected) row = plain(row);
    std::vector<std::string> got = gridRows();
    for (std::string& row : got) row = plain(row);
    expectRows(got, asGridSpellsThem(std::move(expected)));
  }

  /// The marked cells of the grid, as "(row, col)" texts in row-major order.
  std::vector<std::string> marked() const {
    std::vector<std::string> out;
    board().forEachCell([&](PopCell& cell) {
      if (cell.inGroup) out.push_back("(" + std::to_string(cell.row) + ", " + std::to_string(cell.col) + ")");
    });
    return out;
  }
};

}  // namespace quintaro::testing
