#include "level/bot/player.h"

#include <algorithm>
#include <cmath>

#include "level/cell/pop_cell.h"

namespace quintaro::bot {
namespace {

/// Worth of a shot that reaches the goal outright.
constexpr double kWinsNow = 1e6;
/// The options whose next shot is weighed too, and how much that next shot counts.
constexpr size_t kLookedAhead = 8;
constexpr double kAfterWeight = 0.5;

/// What a shot is worth: the goal first, then what it takes off the board, then how it leaves
/// the ball's colour to build on. A ball that matches nothing costs a shot and clutters the board.
double valueOf(const BoardView& view, const Aim& aim, const Outcome& o) {
  int remaining = view.goalTotal - view.goalCount;
  int goal = o.goal(view.gameType);
  if (remaining > 0 && goal >= remaining) return kWinsNow + o.cleared + o.dropped;
  double value =
      60.0 * goal + 1.0 * (o.cleared + o.blasted) + 2.5 * o.dropped + 4.0 * o.nearGoal + 3.0 * o.wildSpecials;
  if (!o.clears()) {
    value = o.eaten ? -4 : -8 + 3.0 * std::min(o.touching, 2);
    value += 1.5 * o.wildSpecials - 60.0 * o.refills;
    // A stray ball low on the board is in the way of later shots.
    value -= 0.15 * std::max(0, aim.slot.row - 2);
  }
  // Among equals, the squarer aim.
  value += 0.02 * std::min(aim.width(), 3.0) - 0.01 * aim.bounces;
  return value;
}

void sortBest(std::vector<Option>& options) {
  std::stable_sort(options.begin(), options.end(),
                   [](const Option& a, const Option& b) { return a.value > b.value; });
}

}  // namespace

std::vector<Option> optionsFor(const BoardView& view, const std::vector<Aim>& aims, char ball) {
  std::vector<Option> options;
  options.reserve(aims.size());
  for (const Aim& aim : aims) {
    Outcome o = outcomeOf(view, aim.slot, ball);
    options.push_back({aim, ball, o, valueOf(view, aim, o)});
  }
  sortBest(options);
  return options;
}

void lookAhead(const BoardView& view, const std::vector<Aim>& aims, std::vector<Option>& options, char then) {
  if (!isColourCode(then)) return;
  size_t weighed = std::min(options.size(), kLookedAhead);
  BoardView after;
  for (size_t i = 0; i < weighed; ++i) {
    Option& option = options[i];
    if (option.value >= kWinsNow) continue;
    outcomeOf(view, option.aim.slot, option.ball, after);
    after.current = then;
    double best = -8;
    for (const Aim& aim : aims) {
      // The slots reached now are reached after the shot too, but for those it leaves filled.
      if (!after.at(aim.slot).empty()) continue;
      best = std::max(best, valueOf(after, aim, outcomeOf(after, aim.slot, then)));
    }
    option.value += kAfterWeight * std::min(best, kWinsNow / 2);
  }
  // The options not looked ahead keep their place below those that were.
  std::stable_sort(options.begin(), options.begin() + static_cast<std::ptrdiff_t>(weighed),
                   [](const Option& a, const Option& b) { return a.value > b.value; });
}

const Option& Player::pick(const std::vector<Option>& options) {
  if (style_ == Style::casual && options.size() > 1) {
    std::uniform_real_distribution<double> chance(0, 1);
    if (chance(random_) < 0.15) {
      std::uniform_int_distribution<size_t> among(1, std::min<size_t>(options.size() - 1, 4));
      return options[among(random_)];
    }
  }
  return options.front();
}

double Player::aimError(const Aim& aim) {
  if (style_ == Style::careful) return aim.degrees;
  std::normal_distribution<double> error(0, 2.0);
  return std::clamp(aim.degrees + error(random_), -kAimConeDegrees + 0.05, kAimConeDegrees - 0.05);
}

Move Player::choose(const BoardView& view) {
  std::vector<Aim> aims = aimsOf(view);
  if (aims.empty()) return Move{};
  std::vector<Option> now = optionsFor(view, aims, view.current);
  lookAhead(view, aims, now, view.next);
  std::vector<Option> after;
  if (view.swapAllowed && view.next != '0' && view.next != view.current) {
    after = optionsFor(view, aims, view.next);
    lookAhead(view, aims, after, view.current);
  }
  // Swapping keeps the present ball for the shot after, so it pays only for a clear gain.
  bool swap = !after.empty() && after.front().value > now.front().value + 2;
  const Option& chosen = pick(swap ? after : now);
  return Move{.swap = swap, .degrees = aimError(chosen.aim), .slot = chosen.aim.slot, .value = chosen.value};
}

}  // namespace quintaro::bot
