#pragma once

#include <vector>

#include "board/hex_geometry.h"

namespace quintaro {

/// The four lines along which a rocket or a missile clears, from its own slot.
enum class LineDirection { right, left, upLeft, upRight };

/// The slots of a line from `from` (which is not one of them), closest first, whatever they
/// hold. Right and left stay in the row; the two upward diagonals climb one row a step, shifting
/// by the odd rows' half cell, and end before row 0 is passed or the column leaves the grid. An
/// up-right walk from an odd row stops at column 10, so it never reaches column 11 of an even row.
std::vector<board::Slot> lineWalk(board::Slot from, LineDirection direction);

}  // namespace quintaro
