#pragma once

#include "level/guide/cards.h"

namespace quintaro {

class BubbleClear;

/// After the card of a prop level has gone: three of the prop are granted through the reward popup
/// and a free prop ball is loaded into the shooter. Other cards have no closing of their own.
void closeWithProp(BubbleClear& board, CardExtra extra);

}  // namespace quintaro
