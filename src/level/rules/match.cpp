#include <algorithm>
#include <array>
#include <vector>

#include "board/hex_geometry.h"
#include "core/services/sound.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

/// The colour code of "no colour": a plain cell's second colour, a two-layer cell not yet reached.
constexpr char kNoColour = '?';
constexpr char kRainbow = 'Z';
constexpr char kSpider = 'S';

/// A group this small clears only under a rainbow ball or a spirit.
constexpr int kLargestUnclearedGroup = 2;
constexpr float kClearSettleSeconds = 0.1f;
constexpr float kWaveSettleSeconds = 0.2f;
/// The wave pops one ring of the group this often, outward from the landed ball.
constexpr float kWaveRingSeconds = 0.05f;

/// The colour a flood from `source` matches: a two-layer cell floods in the colour by which the
/// match reached it, and in its own code before any match has.
char groupColour(const PopCell& source) {
  if (source.isDouble && source.matchedColor != kNoColour) return source.matchedColor;
  return source.cellType;
}

/// Whether the match rule lets the flood pass from `source` to its neighbour `n`.
bool qualifies(const PopCell& source, const PopCell& n, char colour) {
  if (source.cellType == kRainbow) return n.isPlainColor || n.isBird;
  if (!source.isPlainColor && !source.isBird) return false;
  // '?' is no colour: it never matches, although every plain cell's second colour is '?'.
  if (colour == kNoColour) return false;
  return n.cellType == colour || n.hiddenColor == colour;
}

/// Grade of the praise for a cleared group of `size` cells: 0 none, 1 "good", 2 "nice",
/// 3 "wonderful". A group of ten counts with the larger ones.
int praiseGradeFor(int size) {
  if (size >= 15) return 3;
  if (size >= 10) return 2;
  if (size >= 7) return 1;
  return 0;
}

/// The landed ball's six neighbours in the order a spider is looked for: upper left, upper right,
/// left, right, lower left, lower right.
std::array<board::Slot, 6> spiderWatch(int r, int c) {
  if (board::isOddRow(r)) {
    return {{{r - 1, c}, {r - 1, c + 1}, {r, c - 1}, {r, c + 1}, {r + 1, c}, {r + 1, c + 1}}};
  }
  return {{{r - 1, c - 1}, {r - 1, c}, {r, c - 1}, {r, c + 1}, {r + 1, c - 1}, {r + 1, c}}};
}

}  // namespace

void BubbleClear::matchBubbleToClear(PopCell& source) {
  // Taken once, before the loop: a cell marked visited later on is still followed from here.
  const std::vector<engine::Ref<PopCell>> near = getNear6Pop(source);
  const char colour = groupColour(source);
  for (const engine::Ref<PopCell>& n : near) {
    if (!qualifies(source, *n, colour)) continue;
    if (n->hasIce || n->isBusy || n->shellBreaking || n->lockClosed) continue;
    if (n->isDouble) {
      // The colour of the group that reached it; under a rainbow ball, the shell's own colour.
      n->matchedColor = source.cellType == kRainbow ? n->cellType : colour;
    }
    n->inGroup = true;
    source.matchVisited = true;
    matchBubbleToClear(*n);
  }
}

void BubbleClear::clearBubbles(PopCell& landed) {
  int size = 1;  // the landed ball, which may no longer be in the grid (a spirit's target)
  forEachCell([&](PopCell& cell) {
    if (cell.inGroup && &cell != &landed) ++size;
  });
  praiseGrade = praiseGradeFor(size);

  if (size <= kLargestUnclearedGroup && !rainbowShot && !landed.spiritTarget) {
    clearInGroup();
    for (board::Slot s : spiderWatch(landed.row, landed.col)) {
      if (!board::isRealSlot(s)) continue;
      PopCell* spider = cellAt(s.row, s.col);
      if (!spider || spider->cellType != kSpider) continue;
      engine::Ref<PopCell> ball = engine::refOf(&landed);
      ball->clearBubble();
      spider->doSpider(1);
      emptySlot(*ball);
      playSound("Sounds/spider.mp3");
      break;
    }
    return;
  }

  settleTime += kClearSettleSeconds;
  turnCleared = true;
  engine::Ref<PopCell> first = engine::refOf(&landed);
  removeMatched(*first);
  matchBubbleRemoveOrder(*first);
  rainbowShot = false;
}

void BubbleClear::removeMatched(PopCell& cell) {
  engine::Ref<PopCell> held = engine::refOf(&cell);
  if (cell.isBird) {
    // Cleared first, so that the removal runs even where an effect has claimed the cell.
    cell.isBusy = false;
    RemoveBirds(cell);
    cell.clearBubble();
    emptySlot(cell);
  } else if (cell.hasSpirit) {
    cell.isBusy = false;
    doSpirit(cell);
    emptySlot(cell);
  } else if (cell.isDouble) {
    cell.removeDouble();
  } else {
    cell.isBusy = false;
    cell.clearBubble();
    emptySlot(cell);
  }
}

void BubbleClear::matchBubbleRemoveOrder(PopCell& removed) {
  findCloud(removed);
  findIce(removed);
  engine::Weak<BubbleClear> board = engine::weakOf(this);
  for (const engine::Ref<PopCell>& n :
       getNear6Pop(engine::Vec2{static_cast<float>(removed.row), static_cast<float>(removed.col)})) {
    if (!n->inGroup) continue;
    // Cleared before the delay, so that two neighbours cannot both schedule this cell.
    n->inGroup = false;
    PopCell* cell = n.get();
    cell->after(kWaveRingSeconds, [board, cell] {
      if (engine::Ref<BubbleClear> b = board.lock()) b->popInWave(*cell);
    });
  }
}

void BubbleClear::popInWave(PopCell& cell) {
  // Another effect (a bomb beside the landing, a row) may have taken the cell during the ring's
  // wait; it is that effect's now, and freeing or scoring it again would count it twice.
  if (cellAt(cell.row, cell.col) != &cell) return;
  engine::Ref<PopCell> held = engine::refOf(&cell);
  settleTime = std::max(settleTime, kWaveSettleSeconds);
  removeMatched(cell);
  findCloud(cell);
  matchBubbleRemoveOrder(cell);
}

void BubbleClear::cleanNoMatch3() {
  std::vector<engine::Ref<PopCell>> marked;
  for (int r = board::kRows - 1; r >= 0; --r) {
    for (int c = board::kColumns - 1; c >= 0; --c) {
      PopCell* cell = cellAt(r, c);
      if (cell && cell->inGroup) marked.push_back(engine::refOf(cell));
    }
  }
  std::vector<PopCell*> small;
  for (const engine::Ref<PopCell>& cell : marked) {
    clearMatchVisited();
    groupCount = 1;
    matchClearNumber(*cell);
    // The count may pass a group's size from three cells up, but is exact for one and two.
    if (groupCount <= kLargestUnclearedGroup) small.push_back(cell.get());
  }
  for (PopCell* cell : small) cell->inGroup = false;
}

void BubbleClear::matchClearNumber(PopCell& source) {
  const std::vector<engine::Ref<PopCell>> near = getNear6Pop(source);
  const char colour = groupColour(source);
  for (const engine::Ref<PopCell>& n : near) {
    if (!qualifies(source, *n, colour)) continue;
    // A closed lock counts here, although it joins no group.
    if (n->hasIce || n->isBusy || n->shellBreaking) continue;
    ++groupCount;
    source.matchVisited = true;
    matchClearNumber(*n);
  }
}

}  // namespace quintaro
