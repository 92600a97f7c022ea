#pragma once

#include <string>
#include <vector>

namespace quintaro {

class BubbleClear;

/// The board's grid as the level table writes it, top row first and down to its lowest cell: 12
/// codes an even row and 11 an odd one ('0' for an empty slot), or 12 when a cell sits in the
/// slot that an odd row does not have, so that such a fault shows.
std::vector<std::string> gridRows(const BubbleClear& board);

}  // namespace quintaro
