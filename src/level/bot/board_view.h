#pragma once

#include <array>
#include <vector>

#include "board/aim_path.h"
#include "board/hex_geometry.h"

namespace quintaro {
class BubbleClear;
}

/// The player the game plays by itself: it looks at the board as a player does, picks a shot and
/// aims it. The levels are tried with it, so it judges what it sees and nothing else.
namespace quintaro::bot {

/// A slot as the player sees it.
struct SeenCell {
  /// '0' empty; '?' something that cannot be made out (under a cloud, or scrolled off the screen);
  /// otherwise the code of what shows, a bird by its colour.
  char code = '0';
  /// The colour it matches as, '1' to '6', or 0 for none.
  char colour = 0;
  /// The colour under the shell of a two-layer bubble, or 0.
  char inner = 0;
  bool bird = false;
  bool ice = false;
  bool locked = false;
  bool web = false;
  bool spirit = false;
  bool bat = false;
  bool offScreen = false;

  bool empty() const { return code == '0'; }
};

/// What the player sees of a board ready to aim.
struct BoardView {
  std::array<std::array<SeenCell, board::kColumns>, board::kRows> cells{};
  /// One past the lowest occupied row.
  int rowsInUse = 0;
  char current = '0';
  char next = '0';
  int stepsLeft = 0;
  int goalCount = 0;
  int goalTotal = 0;
  /// 1 birds, 2 water.
  int gameType = 1;
  /// Water levels: the top-row columns whose water already runs, and so no longer counts.
  std::array<bool, board::kColumns> waterTaken{};
  float width = 0;
  float height = 0;
  float gridOffset = 0;
  engine::Vec2 ball;
  bool swapAllowed = true;

  const SeenCell& at(board::Slot s) const { return cells[s.row][s.col]; }
  SeenCell& at(board::Slot s) { return cells[s.row][s.col]; }
  board::HexGeometry geometry() const { return {width, height}; }
  /// The grid as the aim sees it.
  board::GridFill fill() const;
  /// Colours still on the board, by how many cells show them.
  std::array<int, 6> colourCounts() const;
};

/// Reads the board as it shows itself.
BoardView viewOf(const BubbleClear& board);

}  // namespace quintaro::bot
