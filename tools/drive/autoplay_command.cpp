// The bot's game: from a level on screen, it passes what a player passes on the way in, then plays
// through real touches, checking the rules of play after every turn, until the win popup or, once
// the shots have run out, the revive offer shows.

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/services/animation_pool.h"
#include "drive/command_words.h"
#include "drive/driver.h"
#include "drive/scene_walk.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"
#include "level/board/bubble_clear.h"
#include "level/bot/aims.h"
#include "level/bot/board_view.h"
#include "level/bot/player.h"
#include "level/cell/pop_cell.h"
#include "level/checks/play_rules.h"
#include "level/hud/hud_layout.h"
#include "level/popups/win_layer.h"

namespace drive {
namespace {

/// A game that has not ended after this many shots is refused.
constexpr int kMostShots = 400;
/// The longest the board may go without a turn ending or a popup to pass.
constexpr int kStuckFrames = 60 * kFramesPerSecond;
/// A popup waiting for a tap is tapped again this often, as a player would once it answers; an
/// aim that fired nothing is tried again as often.
constexpr int kRetapFrames = kFramesPerSecond / 4;
/// Aims in a row that fire nothing before the game is refused: fifteen seconds of trying.
constexpr int kMostUnfired = 60;

engine::Ref<quintaro::BubbleClear> liveBoard() {
  return quintaro::AnimationPool::getInstance().liveBoard.lock();
}

/// How a game ended.
enum class End { none, won, lost };

/// What `autoplay careful|casual [SEED] [goal]` asks for.
struct Game {
  quintaro::bot::Style style = quintaro::bot::Style::careful;
  uint32_t seed = 0;
  bool stopAtGoal = false;
};

quintaro::bot::Style styleNamed(const std::string& word) {
  if (word == "careful") return quintaro::bot::Style::careful;
  if (word == "casual") return quintaro::bot::Style::casual;
  throw Refusal{"the style is careful or casual, not '" + word + "'"};
}

Game gameAskedFor(const std::vector<std::string>& words) {
  expectWords(words, 2, 4, "autoplay careful|casual [SEED] [goal]");
  Game game{.style = styleNamed(words[1])};
  for (size_t i = 2; i < words.size(); ++i) {
    if (words[i] == "goal" && i + 1 == words.size()) {
      game.stopAtGoal = true;
    } else if (i == 2) {
      double n = number(words[i], "SEED");
      if (n != std::floor(n) || n < 0 || n > UINT32_MAX) throw Refusal{"SEED is a whole number from 0"};
      game.seed = static_cast<uint32_t>(n);
    } else {
      throw Refusal{"usage: autoplay careful|casual [SEED] [goal]"};
    }
  }
  return game;
}

}  // namespace

Answer Driver::autoplay(const std::vector<std::string>& words) {
  const auto [style, seed, stopAtGoal] = gameAskedFor(words);
  // A level just asked for is still loading: its board comes with its game screen.
  for (int wait = 0; !liveBoard(); ++wait) {
    std::string screen = engine::showing(runningScene()).screen;
    if (wait >= kStuckFrames || (screen != "GameLoadingScene" && screen != "GameScene")) {
      throw Refusal{"no level is being played"};
    }
    frame();
  }
  quintaro::bot::Player player(style, seed);
  const uint64_t start = frames_;
  int shots = 0;
  int swaps = 0;
  int quiet = 0;
  End end = End::none;
  bool turnToCheck = false;
  int stepsAtGoal = -1;  // the shots left when the goal was met, before the bonus balls
  bool swapped = false;
  int unfired = 0;  // aims in a row that fired nothing
  while (end == End::none) {
    engine::Ref<quintaro::BubbleClear> board = liveBoard();
    if (!board) throw Refusal{"the level left the screen"};
    engine::Scene& scene = runningScene();
    engine::Showing shown = engine::showing(scene);
    if (board->levelWon) {
      if (stepsAtGoal < 0) stepsAtGoal = board->stepsLeft;
      if (stopAtGoal || shown.has("WinLayer")) {
        end = End::won;
        break;
      }
    } else if (shown.has("fuHuoLayer") || shown.has("DefeltLayer")) {
      end = End::lost;
      break;
    } else if (quintaro::play_rules::boardReady(*board)) {
      if (turnToCheck) {
        checkAtRest();
        turnToCheck = false;
        continue;
      }
      if (shots >= kMostShots)
        throw Refusal{fmt::format("the level did not end within {} shots", kMostShots)};
      quintaro::bot::BoardView view = quintaro::bot::viewOf(*board);
      view.swapAllowed = view.swapAllowed && !swapped;
      quintaro::bot::Move move = player.choose(view);
      if (move.swap) {
        tapAt(quintaro::nextBallBoxPlace());
        ++swaps;
        swapped = true;
        quiet = 0;
        continue;  // the balls jump to their places; the shot is chosen again once they are in
      }
      int fired = board->playRecord.shotsFired;
      aimAndRelease(
          quintaro::bot::touchFor(board->currentBall->position(), move.degrees, board->geometry().width()));
      if (board->playRecord.shotsFired == fired) {
        // Something the rules of play do not count as a blocker took the touch: a spotlight, which
        // a player follows, or a hint that dims the screen a moment, after which a player simply
        // aims again.
        passPopup(scene, engine::showing(scene));
        if (++unfired > kMostUnfired) {
          throw Refusal{fmt::format("the aim at {:.2f} degrees fired nothing", move.degrees)};
        }
        for (int wait = 0; wait < kRetapFrames; ++wait) frame();
        continue;
      }
      unfired = 0;
      ++shots;
      swapped = false;
      turnToCheck = true;
      quiet = 0;
      continue;
    } else if (quiet % kRetapFrames == kRetapFrames - 1) {
      passPopup(scene, shown);
    }
    if (++quiet > kStuckFrames) throw Refusal{"the board stayed stuck for 60 s"};
    frame();
  }

  // The last turn too: the one that won, or the one that left no shots.
  if (!stopAtGoal) checkAtRest();
  engine::Ref<quintaro::BubbleClear> board = liveBoard();
  bool won = end == End::won;
  int score = board->score;
  int stars = 0;
  if (won) {
    if (stopAtGoal) {
      stars = board->starsShown;
    } else {
      score = board->winLayer->score;
      stars = board->winLayer->stars;
    }
  }
  return Answer{{"ok", true},
                {"won", won},
                {"shots", shots},
                {"swaps", swaps},
                {"score", score},
                {"stars", stars},
                {"stepsLeft", won ? stepsAtGoal : board->stepsLeft},
                {"seconds", static_cast<double>(frames_ - start) / kFramesPerSecond}};
}

void Driver::passPopup(engine::Scene& scene, const engine::Showing& shown) {
  auto tapNamed = [&](std::string_view path) {
    auto nodes = visibleNodes(scene);
    if (const ShownNode* node = findByPath(nodes, path)) tapAt(screenCentre(scene, *node->node));
  };
  if (shown.has("GuideCard")) {
    tapNamed("guidePlay");
  } else if (shown.has("BuyJiNengLayer")) {
    tapNamed("Button_1");  // the pet skill's charge is not bought
  } else if (shown.has("SwapGuide")) {
    tapAt(quintaro::stepsButtonPlace());
  } else if (shown.has("MoveGuide")) {
    engine::Size visible = engine::Director::instance().visibleSize();
    tapAt({visible.width / 2, visible.height / 2});
  } else if (shown.popups.empty()) {
    tapNamed("grade_cicle");  // the spotlight on the pet's meter, which offers a charge
  }
}

}  // namespace drive
