#pragma once

#include <ostream>

#include "board/hex_geometry.h"

namespace quintaro::board {

/// Slots in test messages as (row, column).
inline std::ostream& operator<<(std::ostream& out, Slot s) {
  return out << '(' << s.row << ", " << s.col << ')';
}

}  // namespace quintaro::board
