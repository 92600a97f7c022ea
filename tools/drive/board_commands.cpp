// The commands that play a level: start one through its loading screen, shoot through real touches,
// run until the board would take an aim (checking the rules of play after each turn), and the
// board in `state`.

#include <fmt/format.h>

#include <cmath>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/level_tables.h"
#include "drive/command_words.h"
#include "drive/driver.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"
#include "level/board/bubble_clear.h"
#include "level/bot/aims.h"
#include "level/cell/pop_cell.h"
#include "level/checks/grid_rows.h"
#include "level/checks/play_rules.h"
#include "level/screen/game_loading_scene.h"

namespace drive {
namespace {

using quintaro::bot::kAimConeDegrees;
/// How long what fell or flew may take to leave the screen once the board is ready.
constexpr double kLeaveSeconds = 10;

// The pool holds the board weakly, so this gives null before a level has built its board and again
// once the board is gone.
engine::Ref<quintaro::BubbleClear> liveBoard() {
  return quintaro::AnimationPool::getInstance().liveBoard.lock();
}

// The handle taken here ends with the call, so the reference lasts only as long as something else
// keeps the board. Running a frame may end that, which is why the loops below ask again on each
// pass instead of holding on to one reference.
quintaro::BubbleClear& requireBoard() {
  engine::Ref<quintaro::BubbleClear> board = liveBoard();
  if (!board) throw Refusal{"no level is being played"};
  return *board;
}

// A null answer stands for an empty place. The type is wrapped in a one-character string because a
// bare char would be written as a number.
Answer codeOf(const engine::Ref<quintaro::PopCell>& ball) {
  if (!ball) return nullptr;
  return std::string(1, ball->cellType);
}

}  // namespace

Answer Driver::level(const std::vector<std::string>& words) {
  expectWords(words, 2, 2, "level N");
  double n = number(words[1], "N");
  // Comparing with the floor turns away fractions: 2.5 is refused, while 2 and 2.0 both name level
  // 2.
  if (n != std::floor(n) || n < 1 || n > quintaro::levels::kLevelCount) {
    throw Refusal{fmt::format("N is a level from 1 to {}", quintaro::levels::kLevelCount)};
  }
  engine::Scene* scene = engine::Director::instance().runningScene();
  // The level tables must be loaded and the first loading screen gone before a level scene can be
  // built from them.
  if (!quintaro::CommonTool::getInstance()->levelTableRoot || !scene ||
      engine::showing(*scene).screen == "LoadingScene") {
    throw Refusal{"the game is still loading"};
  }
  engine::Director::instance().replaceScene(
      quintaro::GameLoadingScene::createSceneWithLevel(static_cast<int>(n)));
  // The answer comes one frame after the request, when the board may not exist yet; `autoplay`
  // waits for it by itself, while `shoot` would be refused.
  frame();
  return ok();
}

// The words are checked before the board's readiness, so a mistyped aim is reported as such even
// in the middle of a turn.
Answer Driver::shoot(const std::vector<std::string>& words) {
  expectWords(words, 2, 3, "shoot DEGREES | shoot ROW COL");
  quintaro::BubbleClear& board = requireBoard();
  engine::Vec2 touch;
  if (words.size() == 2) {
    double degrees = number(words[1], "DEGREES");
    if (std::abs(degrees) > kAimConeDegrees) {
      throw Refusal{fmt::format("the aim goes at most {} degrees from the vertical", kAimConeDegrees)};
    }
    touch = quintaro::bot::touchFor(board.geometry().launcher(), degrees, board.geometry().width());
  } else {
    double row = number(words[1], "ROW");
    double col = number(words[2], "COL");
    // The slot is looked up with the fractions cut off, so the floor tests are still needed: row
    // 2.5 would pass as row 2.
    if (!quintaro::board::isRealSlot({static_cast<int>(row), static_cast<int>(col)}) ||
        row != std::floor(row) || col != std::floor(col)) {
      throw Refusal{"no such slot"};
    }
    touch = board.getPositionWithCoordinate(static_cast<int>(row), static_cast<int>(col));
    // A shot only goes upwards, so a touch level with the launcher or under it gives no aim.
    if (touch.y <= board.geometry().launcher().y) throw Refusal{"the slot is below the launcher"};
  }
  if (!quintaro::play_rules::boardReady(board)) throw Refusal{"the board is not ready"};
  return Answer{{"ok", true}, {"landing", aimAndRelease(touch)}};
}

// Takes three frames: one after the press, one after the move and one after the release.
// `autoplay` compares the count of shots fired right after this call, so it relies on that last
// frame.
Answer Driver::aimAndRelease(engine::Vec2 touch) {
  auto& input = engine::input::Dispatcher::instance();
  input.touchDown(touch);
  frame();
  input.touchMove(touch);
  frame();
  Answer landing = Answer::array();
  // The marker is read while the finger is still down, since it belongs to the aim and not to the
  // flight. Without a marker the landing stays an empty array.
  if (engine::Ref<quintaro::BubbleClear> board = liveBoard(); board && board->landingMarker) {
    landing = {board->landingMarker->row, board->landingMarker->col};
  }
  input.touchUp(touch);
  frame();
  return landing;
}

// Readiness is tested before the win and before the limit, so a board that gets ready on the very
// last frame still counts. A limit of 0.5 s allows 30 frames, and a board that is ready at once
// answers 0 seconds.
Answer Driver::untilReady(double limit) {
  int most = static_cast<int>(std::lround(limit * kFramesPerSecond));
  int run = 0;
  for (;; ++run) {
    quintaro::BubbleClear& board = requireBoard();
    if (quintaro::play_rules::boardReady(board)) break;
    if (board.levelWon) throw Refusal{"the level is won: the board takes no more shots"};
    if (run >= most) throw Refusal{fmt::format("the board was not ready within {:g} s", limit)};
    frame();
  }
  Answer answer{{"ok", true}, {"seconds", static_cast<double>(run) / kFramesPerSecond}};
  // The answer is built first, so its seconds leave out the frames spent here on settling. A
  // broken rule throws, and the answer is then dropped.
  checkAtRest();
  return answer;
}

void Driver::checkAtRest() {
  // Waits at most 600 frames, and stops at the first one on which everything has settled. The
  // rules are checked after that even if something is still moving.
  for (int wait = 0; wait < kLeaveSeconds * kFramesPerSecond; ++wait) {
    if (quintaro::play_rules::settled(requireBoard())) break;
    frame();
  }
  std::vector<std::string> broken = quintaro::play_rules::check(requireBoard());
  if (!broken.empty()) throw Refusal{"rules of play broken: " + fmt::format("{}", fmt::join(broken, "; "))};
}

// Runs no frames, so asking changes nothing in the game. Outside a level `board` is null and the
// rest is still answered.
Answer Driver::state() {
  engine::Scene& scene = runningScene();
  engine::Showing shown = engine::showing(scene);
  Answer board = nullptr;
  if (engine::Ref<quintaro::BubbleClear> live = liveBoard()) {
    board = Answer{{"level", live->level},
                   {"rows", quintaro::gridRows(*live)},
                   {"current", codeOf(live->currentBall)},
                   {"next", codeOf(live->nextBall)},
                   {"stepsLeft", live->stepsLeft},
                   {"score", live->score},
                   {"goalCount", live->goalCount},
                   {"goalTotal", live->goalTotal},
                   {"canShoot", live->canShoot},
                   {"turnRunning", live->turnRunning},
                   {"levelWon", live->levelWon}};
  }
  return Answer{
      {"ok", true}, {"screen", shown.screen}, {"popups", shown.popups}, {"board", std::move(board)}};
}

}  // namespace drive
