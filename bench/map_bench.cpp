// What the world map costs a frame while the player scrolls a page: the update and the draw list of
// each frame of a finger dragging up and down a page, and the draw calls of the page in view.
// docs/performance.md keeps the figures.
//
//   map_bench [PAGE]     (page 1 to 10, 1 when not given; build in release for figures that mean
//                         anything)
//
// The game starts once a process, so each run measures one page.

#include <benchmark/benchmark.h>
#include <time.h>  // NOLINT(modernize-deprecated-headers): clock_gettime is POSIX's, not C++'s

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "core/map/screen/level_scene.h"
#include "core/services/animation_pool.h"
#include "drive/driver.h"
#include "engine/ui/scroll_view.h"

namespace {

/// One frame of the game's fixed step, as the driver's `wait` takes it.
constexpr const char* kOneFrame = "wait 0.0166";
/// Frames of one stroke of the finger, and how far it moves each frame.
constexpr int kStrokeFrames = 40;
constexpr int kStrokeStep = 10;

double threadMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

/// The game on the baked assets, on the map at page `page`'s middle.
class MapOnPage {
 public:
  explicit MapOnPage(int page) : driver(options(), std::make_unique<quintaro::App>()) {
    must("until MainScene 60");
    // The player's next level is on `page`, half way up it.
    must("set CURR_LEVEL int " + std::to_string(40 * (page - 1) + 19));
    must("wait 2.5");
    must("tap Panel_1/Button_1");
    must("until LevelScene 10");
    must("wait 3");
    // Whatever opened on entry goes, so that the finger drags the page.
    while (!driver.run("state")["popups"].empty()) must("back");
    // Strokes from the middle stay on the page.
    quintaro::AnimationPool::getInstance().liveLevelScene.lock()->scrollView->scrollToPercentVertical(50);
    must("wait 1");
  }

  void must(const std::string& line) {
    drive::Answer answer = driver.run(line);
    if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer.dump());
  }

  /// A finger drags the page down and back up; returns each frame's time.
  std::vector<double> strokes(int count) {
    std::vector<double> frames;
    for (int stroke = 0; stroke < count; ++stroke) {
      int direction = stroke % 2 == 0 ? 1 : -1;
      int y = direction > 0 ? 300 : 300 + kStrokeFrames * kStrokeStep;
      must("down 400 " + std::to_string(y));
      for (int step = 0; step < kStrokeFrames; ++step) {
        y += direction * kStrokeStep;
        // The move scrolls the page and runs the map's scroll listener: part of the frame.
        double start = threadMillis();
        must("move 400 " + std::to_string(y));
        must(kOneFrame);
        frames.push_back(threadMillis() - start);
      }
      must("up 400 " + std::to_string(y));
      double start = threadMillis();
      must(kOneFrame);
      frames.push_back(threadMillis() - start);
    }
    return frames;
  }

  int drawCalls() { return driver.run("stats")["drawCalls"].get<int>(); }

  drive::Driver driver;

 private:
  static drive::Options options() {
    drive::Options chosen;
    chosen.seed = 1;
    chosen.bakedAssets = {QUINTARO_ASSETS_DIR};
    return chosen;
  }
};

/// Update plus draw list of each frame of a page dragged up and down: p99 is the target.
void BM_ScrollingFrame(benchmark::State& state, int page) {
  MapOnPage map(page);
  std::vector<double> frames;
  int calls = 0;
  for (auto _ : state) {
    frames = map.strokes(6);
    calls = map.drawCalls();
  }
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p50_ms"] = percentile(frames, 0.5);
  state.counters["p99_ms"] = percentile(frames, 0.99);
  state.counters["max_ms"] = percentile(frames, 1);
  state.counters["drawCalls"] = calls;
}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  int page = argc > 1 ? std::atoi(argv[1]) : 1;
  if (page < 1 || page > 10) return 1;
  benchmark::RegisterBenchmark(("BM_ScrollingFrame/page" + std::to_string(page)).c_str(), BM_ScrollingFrame,
                               page)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
