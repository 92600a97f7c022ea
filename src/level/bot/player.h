#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "level/bot/aims.h"
#include "level/bot/board_view.h"
#include "level/bot/outcome.h"

namespace quintaro::bot {

/// How the bot plays: `careful` takes the best shot it sees, squarely aimed; `casual` aims with a
/// few degrees of error and now and then takes a poorer shot.
enum class Style { careful, casual };

/// A shot weighed: where it goes and what it is worth.
struct Option {
  Aim aim;
  char ball = '0';
  Outcome outcome;
  double value = 0;
};

/// What to do with a board ready to aim: swap first or not, then shoot along `degrees`.
struct Move {
  bool swap = false;
  double degrees = 0;
  board::Slot slot;
  double value = 0;
};

/// Every reachable slot for `ball`, weighed, best first.
std::vector<Option> optionsFor(const BoardView& view, const std::vector<Aim>& aims, char ball);
/// Adds to the best few options what the ball `then` can do on the board each leaves, and sorts
/// again: a shot that sets up the next one is worth more.
void lookAhead(const BoardView& view, const std::vector<Aim>& aims, std::vector<Option>& options, char then);

/// The bot. SEED seeds only its own choices; the same seed on the same boards plays the same.
class Player {
 public:
  Player(Style style, uint32_t seed) : style_(style), random_(seed) {}

  Move choose(const BoardView& view);

 private:
  /// The option the style takes from a list, best first.
  const Option& pick(const std::vector<Option>& options);
  double aimError(const Aim& aim);

  Style style_;
  std::mt19937 random_;
};

}  // namespace quintaro::bot
