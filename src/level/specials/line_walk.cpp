/*
 * Works by slot arithmetic alone and looks up no cell, so empty slots stay in the list. doMissile
 * relies on that: it takes the order of its hits from the list and its flight length from the
 * list's size.
 */
#include "level/specials/line_walk.h"

namespace quintaro {

std::vector<board::Slot> lineWalk(board::Slot from, LineDirection direction) {
  std::vector<board::Slot> line;
  switch (direction) {
    case LineDirection::right:
      for (int col = from.col + 1; col < board::slotsInRow(from.row); ++col) line.push_back({from.row, col});
      break;
    case LineDirection::left:
      for (int col = from.col - 1; col >= 0; --col) line.push_back({from.row, col});
      break;
    // From row 3, column 1 this gives (2, 1), (1, 0) and (0, 0), then ends at row -1; from row 0
    // the line is empty.
    case LineDirection::upLeft: {
      board::Slot at = from;
      while (true) {
        // Up from an even row the neighbour is one column left; from an odd row, the same column.
        board::Slot next{at.row - 1, board::isOddRow(at.row) ? at.col : at.col - 1};
        if (next.row < 0 || next.col < 0) break;
        line.push_back(next);
        at = next;
      }
      break;
    }
    case LineDirection::upRight: {
      const int lastColumn = board::slotsInRow(from.row) - 1;
      board::Slot at = from;
      while (true) {
        board::Slot next{at.row - 1, board::isOddRow(at.row) ? at.col + 1 : at.col};
        if (next.row < 0 || next.col > lastColumn) break;
        line.push_back(next);
        at = next;
      }
      break;
    }
  }
  return line;
}

}  // namespace quintaro
