/*
 * Reckons what a ball landing in a given slot would do, working on a copy of the board so the
 * caller's view is left alone. The copy first receives the ball, then run applies the match or
 * blast, sets off specials beside the landing, lets unsupported cells fall and counts freed water.
 * Each stage works on the cells the one before left, so their order shapes the result. Tallies
 * build up in one Outcome, and after turns the remaining cells into a view for the following ball.
 */
#include "level/bot/outcome.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "level/cell/pop_cell.h"

namespace quintaro::bot {
namespace {

using board::Slot;

constexpr char kRainbow = 'Z';
constexpr char kSuperBomb = '!';
constexpr char kVineBall = 't';
constexpr char kThunder = 'u';

/// The real, occupied-or-not neighbours of a slot.
template <typename Fn>
void forNeighbours(Slot s, Fn&& fn) {
  for (Slot n : board::near6Pop(s)) {
    if (board::isRealSlot(n)) fn(n);
  }
}

/// Hex distance between two slots, odd rows shifted half a cell right.
int distance(Slot a, Slot b) {
  // Slants the columns so that plain differences measure hex steps. Slot {0, 0} becomes x 0 and
  // {2, 0} becomes x -1, so dx is 1, dz is -2 and their sum -1: a distance of 2.
  auto cube = [](Slot s) {
    int x = s.col - (s.row - (s.row & 1)) / 2;
    return std::array<int, 2>{x, s.row};
  };
  auto [ax, az] = cube(a);
  auto [bx, bz] = cube(b);
  int dx = ax - bx;
  int dz = az - bz;
  return std::max({std::abs(dx), std::abs(dz), std::abs(dx + dz)});
}

/// The board as the reckoning changes it.
class Reckoning {
 public:
  // Keeps a reference to `view`, which must outlive this object. `slot` must lie on the grid,
  // since the ball is written there without a check.
  Reckoning(const BoardView& view, Slot slot, char ball) : view_(view), slot_(slot), ball_(ball) {
    // The ball may land below the lowest occupied row: with 5 rows in use and a landing in row 5,
    // 6 rows are kept.
    rows_ = std::min(board::kRows, std::max(view.rowsInUse, slot.row + 1));
    cells_.assign(static_cast<size_t>(rows_) * board::kColumns, SeenCell{});
    for (int r = 0; r < view.rowsInUse; ++r) {
      for (int c = 0; c < board::kColumns; ++c) cell({r, c}) = view.cells[r][c];
    }
    SeenCell landed;
    landed.code = ball;
    if (isColourCode(ball)) landed.colour = ball;
    cell(slot) = landed;
    for (int c = 0; c < board::kColumns; ++c) topBefore_[c] = !view.cells[0][c].empty();
    for (int r = 0; r < view.rowsInUse; ++r) {
      for (int c = 0; c < board::kColumns; ++c) {
        if (view.cells[r][c].bird) birds_.push_back({r, c});
      }
    }
  }

  // To be called once for each object, as the tallies and the cells carry over from whatever was
  // done before.
  Outcome run() {
    if (ball_ == kSuperBomb) {
      blastAround(slot_, 2);
    } else if (ball_ == kVineBall || ball_ == kThunder) {
      blastRow(slot_.row);
    } else {
      match();
    }
    // Blasts count in `blasted`, not `cleared`, so a row-clearing ball also comes through here.
    if (out_.cleared == 0 && ball_ != kSuperBomb) {
      forNeighbours(slot_, [&](Slot n) {
        if (!inside(n)) return;
        if (cell(n).code == 'S' && !out_.eaten) {
          out_.eaten = true;
          // The eaten ball leaves its slot before drop runs, so it can hold nothing up.
          cell(slot_) = SeenCell{};
        }
        if (isColourCode(ball_) && (cell(n).colour == ball_ || cell(n).inner == ball_)) ++out_.touching;
      });
    }
    setOffBeside();
    drop();
    for (int c = 0; c < board::kColumns; ++c) {
      if (topBefore_[c] && cell({0, c}).empty() && !view_.waterTaken[c]) ++out_.water;
    }
    // A ball left in a top slot already counted takes its drop of water back.
    if (slot_.row == 0 && view_.waterTaken[slot_.col] && !cell(slot_).empty()) out_.refills = 1;
    return out_;
  }

  /// The board once the shot's reckoning is done, for the ball after it.
  BoardView after() const {
    // Needs run to have finished, because it reads the changed cells and the tallies. Fields not
    // set below carry over from the starting view.
    BoardView next = view_;
    next.rowsInUse = 0;
    for (int r = 0; r < board::kRows; ++r) {
      for (int c = 0; c < board::kColumns; ++c) {
        next.cells[r][c] = r < rows_ ? cells_[index({r, c})] : SeenCell{};
        if (!next.cells[r][c].empty()) next.rowsInUse = r + 1;
      }
    }
    next.goalCount += out_.goal(view_.gameType);
    for (int c = 0; c < board::kColumns; ++c) {
      if (topBefore_[c] && next.cells[0][c].empty()) next.waterTaken[c] = true;
    }
    next.current = view_.next;
    next.next = '0';
    return next;
  }

 private:
  SeenCell& cell(Slot s) { return cells_[static_cast<size_t>(s.row) * board::kColumns + s.col]; }
  // Checks the row only; forNeighbours has already rejected slots that are not real.
  bool inside(Slot s) const { return s.row < rows_; }

  /// Takes a cell away, counting what it was.
  void take(Slot s, int& count) {
    // `count` is the caller's choice of tally, so the same removal can score as cleared, blasted
    // or dropped. An empty cell adds nothing, which lets overlapping blasts visit a slot twice.
    SeenCell& c = cell(s);
    if (c.empty()) return;
    if (c.code == 's') return;  // a stone only goes when nothing holds it up
    ++count;
    if (c.bird) ++out_.birds;
    noteNearGoal(s);
    c = SeenCell{};
  }

  void noteNearGoal(Slot s) {
    if (view_.gameType == 2) {
      if (s.row <= 2) ++out_.nearGoal;
      return;
    }
    for (Slot b : birds_) {
      // birds_ holds the starting positions, so a bird already taken is recognised by its empty
      // cell. The removed cell itself is left out, and one bird within two steps is enough.
      if (!(b == s) && !cell(b).empty() && distance(b, s) <= 2) {
        ++out_.nearGoal;
        return;
      }
    }
  }

  // Gathers the whole group before removing anything, so the size test sees it complete. A ball
  // that is neither a colour nor a rainbow stays where it landed.
  void match() {
    if (!isColourCode(ball_) && ball_ != kRainbow) return;
    std::vector<Slot> group{slot_};
    std::vector<bool> seen(cells_.size(), false);
    // Marking the landing slot stops the search from coming back to the ball and adding it twice.
    seen[index(slot_)] = true;
    // A rainbow ball takes every group beside it, each in its own colour.
    std::vector<std::pair<Slot, char>> todo;
    forNeighbours(slot_, [&](Slot n) {
      if (!inside(n)) return;
      const SeenCell& c = cell(n);
      if (c.colour == 0 || c.ice || c.locked) return;
      if (ball_ == kRainbow || c.colour == ball_ || c.inner == ball_) {
        char colour = ball_ == kRainbow ? c.colour : ball_;
        todo.emplace_back(n, colour);
        seen[index(n)] = true;
        group.push_back(n);
      }
    });
    while (!todo.empty()) {
      const Slot s = todo.back().first;
      const char colour = todo.back().second;
      todo.pop_back();
      forNeighbours(s, [&](Slot n) {
        if (!inside(n) || seen[index(n)]) return;
        const SeenCell& c = cell(n);
        // Either layer of a two-layer bubble can join the group, while ice and locks stop the
        // spread.
        if (c.ice || c.locked || (c.colour != colour && c.inner != colour)) return;
        if (c.colour == 0 && c.inner == 0) return;
        seen[index(n)] = true;
        group.push_back(n);
        todo.emplace_back(n, colour);
      });
    }
    // The ball counts itself, so a coloured ball needs two others. A rainbow ball has no minimum
    // and goes even when it lands alone.
    if (group.size() < 3 && ball_ != kRainbow) return;
    for (Slot s : group) {
      SeenCell& c = cell(s);
      if (c.inner && !(s == slot_)) {
        // The shell goes; the bubble stays, in its other colour.
        char used = ball_ == kRainbow ? c.colour : ball_;
        // With outer '2' and inner '5', a '2' ball leaves '5', while a '5' ball uses up the inner
        // layer and leaves '2'.
        c.colour = used == c.colour ? c.inner : c.colour;
        c.inner = 0;
        ++out_.cleared;
        continue;
      }
      if (c.spirit) ++out_.wildSpecials;
      take(s, out_.cleared);
      forNeighbours(s, [&](Slot n) {
        if (!inside(n)) return;
        SeenCell& near = cell(n);
        // Thawing comes after the group is settled, so a freed bubble cannot join this match, only
        // one on the board passed on by after.
        if (near.ice) near.ice = false;
      });
    }
  }

  // Rows are clipped to the copy. The centre is at distance 0 and goes too, so a super bomb ball
  // removes itself.
  void blastAround(Slot centre, int reach) {
    for (int r = std::max(0, centre.row - reach); r <= std::min(rows_ - 1, centre.row + reach); ++r) {
      for (int c = 0; c < board::slotsInRow(r); ++c) {
        if (distance({r, c}, centre) <= reach) take({r, c}, out_.blasted);
      }
    }
  }

  void blastRow(int row) {
    for (int c = 0; c < board::slotsInRow(row); ++c) take({row, c}, out_.blasted);
  }

  /// The specials beside the landing go off.
  void setOffBeside() {
    std::vector<Slot> near;
    forNeighbours(slot_, [&](Slot n) {
      if (inside(n)) near.push_back(n);
    });
    for (Slot n : near) {
      const SeenCell& c = cell(n);
      // An earlier special in this list may have blasted this neighbour already; it is then empty
      // and does not go off.
      if (c.empty() || c.locked) continue;
      switch (c.code) {
        case 'K':
          take(n, out_.blasted);
          // Taking the special first changes no total: the blast finds its centre empty and does
          // not count it again.
          blastAround(n, 1);
          break;
        case 'T':
          blastRow(n.row);
          break;
        case 'b':
          blastAround(n, 2);
          break;
        case 'G':
        case 'H':
        case 'g':
        case 'h':
        case '7':
        case '8':
        case '9':
        case 'a':
        case 'P':
        case 'w':
          // Effects of these specials are only counted, not played out on the cells.
          ++out_.wildSpecials;
          break;
        default:
          break;
      }
    }
  }

  /// What no longer hangs from the ceiling (or a web, or whatever is off the screen) falls.
  void drop() {
    // Spreads support outwards from the anchors, then removes every occupied cell it did not
    // reach. A group can thus hang from the ceiling through a long chain of neighbours.
    std::vector<bool> held(cells_.size(), false);
    std::vector<Slot> todo;
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < board::kColumns; ++c) {
        const SeenCell& s = cell({r, c});
        if (s.empty()) continue;
        bool anchor = r == 0 || s.offScreen;
        if (!anchor && s.web) {
          forNeighbours({r, c}, [&](Slot n) {
            // One occupied neighbour is enough for a web to hold, whether or not that neighbour is
            // held itself.
            if (inside(n) && !cell(n).empty()) anchor = true;
          });
        }
        if (anchor) {
          held[index({r, c})] = true;
          todo.push_back({r, c});
        }
      }
    }
    while (!todo.empty()) {
      Slot s = todo.back();
      todo.pop_back();
      forNeighbours(s, [&](Slot n) {
        if (!inside(n) || held[index(n)] || cell(n).empty()) return;
        held[index(n)] = true;
        todo.push_back(n);
      });
    }
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < board::kColumns; ++c) {
        SeenCell& s = cell({r, c});
        if (s.empty() || held[index({r, c})]) continue;
        if (s.code == 's') {
          // Falling stones bypass take, which would refuse them, and add to no tally.
          s = SeenCell{};
          continue;
        }
        take({r, c}, out_.dropped);
      }
    }
  }

  static size_t index(Slot s) { return static_cast<size_t>(s.row) * board::kColumns + s.col; }

  const BoardView& view_;
  Slot slot_;
  char ball_;
  int rows_ = 0;
  std::vector<SeenCell> cells_;
  // Top-row occupancy before the ball lands, so a ball that lands there and vanishes frees no
  // water.
  std::array<bool, board::kColumns> topBefore_{};
  std::vector<Slot> birds_;
  Outcome out_;
};

}  // namespace

Outcome outcomeOf(const BoardView& view, board::Slot slot, char ball) {
  return Reckoning(view, slot, ball).run();
}

Outcome outcomeOf(const BoardView& view, board::Slot slot, char ball, BoardView& after) {
  Reckoning reckoning(view, slot, ball);
  Outcome outcome = reckoning.run();
  // after builds a complete new view before the assignment, so `after` may be the same object as
  // `view`.
  after = reckoning.after();
  return outcome;
}

}  // namespace quintaro::bot
