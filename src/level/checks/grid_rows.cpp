#include "level/checks/grid_rows.h"

#include "core/services/level_tables.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

/// The code the level table writes: a caged bird keeps its colour as its code, and is written as
/// the letter of that colour ('1' gives 'A').
char codeOf(const PopCell& cell) {
  return cell.isBird ? static_cast<char>(cell.cellType - '1' + 'A') : cell.cellType;
}

}  // namespace

std::vector<std::string> gridRows(const BubbleClear& board) {
  int lowest = -1;
  for (int row = 0; row < board::kRows; ++row) {
    for (int col = 0; col < board::kColumns; ++col) {
      if (board.cellAt(row, col)) lowest = row;
    }
  }
  std::vector<std::string> rows;
  for (int row = 0; row <= lowest; ++row) {
    bool spillsOver = board::isOddRow(row) && board.cellAt(row, board::kColumns - 1);
    int width = spillsOver ? board::kColumns : board::slotsInRow(row);
    std::string codes;
    for (int col = 0; col < width; ++col) {
      const PopCell* cell = board.cellAt(row, col);
      codes += cell ? codeOf(*cell) : levels::kEmptyCell;
    }
    rows.push_back(std::move(codes));
  }
  return rows;
}

}  // namespace quintaro
