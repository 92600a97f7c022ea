// What a level costs a frame, on the baked assets with the game's own board: the update and the
// draw list of a crowded level through its turns (a large clear among them), the draw calls at rest,
// one aim refresh on a full 200-row grid, the bot's choice of a shot, a 200-row level against a
// 20-row one in play and at rest, how much faster than real time the game runs without drawing, and
// the win cascade. docs/performance.md keeps the figures.
//
//   level_bench [--benchmark_filter=...]     (build in release for figures that mean anything)

#include <benchmark/benchmark.h>
#include <time.h>  // NOLINT(modernize-deprecated-headers): clock_gettime is POSIX's, not C++'s

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/services/animation_pool.h"
#include "engine/base/random.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/bot/board_view.h"
#include "level/bot/player.h"
#include "level/support/level_harness.h"

namespace quintaro::testing {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// Turns played for each figure that covers play.
constexpr int kShots = 12;

/// The processor time this thread has used, in milliseconds: a frame's cost to the game, which the
/// other work of a shared machine neither adds to nor takes from.
double threadMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A full row of 12 (or 11) codes drawn from `codes`.
std::string rowOf(std::mt19937& draw, int row, std::string_view codes) {
  std::string out;
  for (int col = 0; col < board::slotsInRow(row); ++col) {
    out += codes[std::uniform_int_distribution<size_t>(0, codes.size() - 1)(draw)];
  }
  return out;
}

/// `rows` full rows of colours with specials, obstacles and birds among them, over a red block of
/// eight rows, so that the first shot, a red ball straight up, clears some ninety cells at once.
LevelSpec crowdedLevel(int rows) {
  std::mt19937 draw(7);
  LevelSpec plan{.gameType = 1, .shots = 99, .scriptedBalls = "1"};
  for (int row = 0; row < rows; ++row) {
    bool block = row >= rows - 8;
    plan.rows.push_back(block ? std::string(static_cast<size_t>(board::slotsInRow(row)), '1')
                              : rowOf(draw, row, "234562345623456ABCDEFKT7PcNs"));
    if (!block && row % 3 == 0) plan.extras.push_back({row, row % 12, row % 2 ? "ice" : "cloud"});
  }
  return plan;
}

/// Plays `kShots` turns, straight up first and then at random angles, and returns the time of
/// every frame of them.
std::vector<double> playTurns(LevelHarness& level) {
  std::mt19937 draw(11);
  std::vector<double> frameMillis;
  auto frame = [&] {
    double start = threadMillis();
    level.frames(1);
    frameMillis.push_back(threadMillis() - start);
  };
  for (int shot = 0; shot < kShots && !level.board().levelWon; ++shot) {
    level.shootAngle(shot == 0 ? 0 : std::uniform_real_distribution<float>(-60, 60)(draw));
    for (int wait = 0; wait < 30 * 60; ++wait) {
      frame();
      if (level.board().canShoot && !level.board().turnRunning) break;
    }
  }
  return frameMillis;
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double mean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return sum / static_cast<double>(values.size());
}

/// A level set up and ready to aim, for the length of one benchmark.
class ReadyLevel {
 public:
  ReadyLevel(const char* name, const LevelSpec& plan) {
    harness.start(name);
    engine::random::seed(3);
    harness.play(plan);
    harness.untilReady();
  }
  ~ReadyLevel() { harness.stop(); }
  ReadyLevel(const ReadyLevel&) = delete;
  ReadyLevel& operator=(const ReadyLevel&) = delete;

  LevelHarness harness;
};

/// Update plus draw list, a frame of a crowded level through its turns: p99 is the target. Without
/// a device a frame is all the game does, so the mean also tells how much faster than real time
/// the game runs without drawing. Frames are timed in the processor time of the game's thread.
void BM_CrowdedLevelFrame(benchmark::State& state) {
  ReadyLevel level("bench_crowded", crowdedLevel(20));
  std::vector<double> frames;
  for (auto _ : state) frames = playTurns(level.harness);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p50_ms"] = percentile(frames, 0.5);
  state.counters["p99_ms"] = percentile(frames, 0.99);
  state.counters["max_ms"] = percentile(frames, 1);
  state.counters["timesRealTime"] = kFrameSeconds * 1000 / mean(frames);
}
BENCHMARK(BM_CrowdedLevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The draw calls of a crowded level at rest, its HUD and queue included.
void BM_DrawCallsAtRest(benchmark::State& state) {
  ReadyLevel level("bench_draw_calls", crowdedLevel(20));
  level.harness.seconds(3);
  for (auto _ : state) level.harness.frames(1);
  state.counters["drawCalls"] = static_cast<double>(engine::Director::instance().drawList().drawCalls());
}
BENCHMARK(BM_DrawCallsAtRest)->Unit(benchmark::kMicrosecond);

/// One move of an aiming finger over a full 200-row grid: the path, the hit search and the markers.
void BM_AimRefreshOn200Rows(benchmark::State& state) {
  ReadyLevel level("bench_aim", crowdedLevel(200));
  auto& input = engine::input::Dispatcher::instance();
  engine::Vec2 ball = level.harness.board().geometry().launcher();
  input.touchDown({ball.x, ball.y + 300});
  float x = -250;
  for (auto _ : state) {
    input.touchMove({ball.x + x, ball.y + 300});
    x = x >= 250 ? -250 : x + 7;
  }
  input.touchCancel();
}
BENCHMARK(BM_AimRefreshOn200Rows)->Unit(benchmark::kMicrosecond);

/// The careful bot's choice on the crowded level at rest: every aim of the cone, each landing
/// reckoned for both balls, and for the best few the shot after.
void BM_BotChoiceOnCrowdedLevel(benchmark::State& state) {
  ReadyLevel level("bench_bot", crowdedLevel(20));
  bot::BoardView view = bot::viewOf(level.harness.board());
  bot::Player player(bot::Style::careful, 0);
  for (auto _ : state) benchmark::DoNotOptimize(player.choose(view));
}
BENCHMARK(BM_BotChoiceOnCrowdedLevel)->Unit(benchmark::kMillisecond);

/// A frame of play on a level of `rows` rows: compare 200 with 20.
void BM_LevelFrameByRows(benchmark::State& state) {
  ReadyLevel level("bench_rows", crowdedLevel(static_cast<int>(state.range(0))));
  std::vector<double> frames;
  for (auto _ : state) frames = playTurns(level.harness);
  state.counters["mean_ms"] = mean(frames);
  state.counters["p99_ms"] = percentile(frames, 0.99);
}
BENCHMARK(BM_LevelFrameByRows)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Ten seconds of a level of `rows` rows at rest, waiting for the player: what the rows out of
/// sight cost when nothing moves but the idle looks.
void BM_RestFrameByRows(benchmark::State& state) {
  ReadyLevel level("bench_rest", crowdedLevel(static_cast<int>(state.range(0))));
  std::vector<double> frames;
  for (auto _ : state) {
    for (int i = 0; i < 600; ++i) {
      double start = threadMillis();
      level.harness.frames(1);
      frames.push_back(threadMillis() - start);
    }
  }
  state.counters["mean_ms"] = mean(frames);
  state.counters["p99_ms"] = percentile(frames, 0.99);
}
BENCHMARK(BM_RestFrameByRows)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Ten full rows of colours over a bottom row whose one caged bird a red ball frees: the first
/// shot wins with thirty shots left and some 120 cells still on the grid.
LevelSpec winningLevel() {
  std::mt19937 draw(5);
  LevelSpec plan{.gameType = 1, .shots = 31, .scriptedBalls = "1"};
  for (int row = 0; row < 10; ++row) plan.rows.push_back(rowOf(draw, row, "23456"));
  plan.rows.emplace_back("2345611A4562");
  return plan;
}

/// Update plus draw list, every frame from the goal to the win popup: the grid leaving row by row,
/// the confetti, thirty bonus balls bursting, the fireworks and the fountain. p99 is the target.
void BM_WinCascadeFrame(benchmark::State& state) {
  ReadyLevel level("bench_win", winningLevel());
  // The pool as the preloading screen stocks it: the bursts and pops are there before the win.
  for (int i = 0; i < 20; ++i) AnimationPool::getInstance().loadAnAnimates(EFF_FIREWORK);
  for (int i = 0; i < 60; ++i) AnimationPool::getInstance().loadAnAnimates(EFF_POP);
  std::vector<double> frames;
  for (auto _ : state) {
    level.harness.shootSlot(11, 6);
    for (int wait = 0; wait < 10 * 60 && !level.harness.board().levelWon; ++wait) level.harness.frames(1);
    for (int i = 0; i < 8 * 60; ++i) {
      double start = threadMillis();
      level.harness.frames(1);
      frames.push_back(threadMillis() - start);
    }
  }
  if (!level.harness.board().levelWon || level.harness.board().stepsLeft != -1) {
    state.SkipWithError("the level was not won, or its cascade did not end");
    return;
  }
  state.counters["p50_ms"] = percentile(frames, 0.5);
  state.counters["p99_ms"] = percentile(frames, 0.99);
  state.counters["max_ms"] = percentile(frames, 1);
}
BENCHMARK(BM_WinCascadeFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintaro::testing

BENCHMARK_MAIN();
