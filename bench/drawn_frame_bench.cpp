// What a level's frame costs drawn in software at 800 x 1280, against a floor frame drawn in the same
// run by the same context: one backdrop and 150 sprites of one sheet in one batch, the least that a
// frame of the game puts on screen. The game runs through the driver with its GLES backend on SDL's
// off-screen driver (a software rasteriser on a machine without a GPU); each frame is timed on the
// wall clock up to glFinish, since the rasteriser draws on threads of its own. Floor and level
// frames alternate in rounds, so that the load of a shared machine falls on both alike.
// docs/performance.md keeps the figures.
//
//   drawn_frame_bench [LEVEL...]     (the levels played; build in release for figures that mean
//                                     anything)
//
// The game starts once a process, so one run plays its levels one after another.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "drive/driver.h"
#include "engine/render/draw_list.h"
#include "engine/render/gles_backend.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace {

constexpr const char* kOneFrame = "wait 0.0166";
constexpr int kFloorSprites = 150;
/// The cell sheet is cut into pictures of this many pixels a side, eight to a row.
constexpr float kCellPixels = 64;
/// Rounds of a level: a shot, then this many frames of each kind.
constexpr int kRounds = 5;
constexpr int kFramesPerRound = 150;
/// The shots of the rounds, in degrees from the vertical.
constexpr float kAngles[kRounds] = {0, -24, 31, -47, 12};

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// Milliseconds that `draw` takes until the rasteriser has finished the frame.
template <typename Draw>
double drawnMillis(Draw&& draw) {
  auto start = std::chrono::steady_clock::now();
  draw();
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The floor: a level's backdrop filling the screen and 150 cells of the cell sheet drifting over
/// it, all of one texture, so one draw call for the backdrop and one for the sprites.
class Floor {
 public:
  Floor() : scene_(engine::Scene::create()) {
    engine::Size visible = engine::Director::instance().visibleSize();
    auto backdrop = engine::Sprite::create("BG/BG1.png");
    backdrop->setPosition(visible.width / 2, visible.height / 2);
    backdrop->setScale(std::max(visible.width / backdrop->contentSize().width,
                                visible.height / backdrop->contentSize().height));
    scene_->addChild(backdrop);
    engine::Ref<engine::Texture> cells = engine::TextureCache::instance().get("CellSprite.png");
    int rows = static_cast<int>(cells->size().height / kCellPixels);
    for (int i = 0; i < kFloorSprites; ++i) {
      auto frame = engine::make<engine::SpriteFrame>();
      const int cell = i % (8 * rows);
      const int column = cell % 8;
      const int row = cell / 8;
      frame->texture = cells;
      frame->rect = {{static_cast<float>(column) * kCellPixels, static_cast<float>(row) * kCellPixels},
                     {kCellPixels, kCellPixels}};
      frame->originalSize = frame->rect.size;
      auto sprite = engine::Sprite::createWithFrame(frame);
      // Twelve to a row from the top, as a board's cells stand.
      const int place = i % 12;
      const int line = i / 12;
      sprite->setPosition(40 + static_cast<float>(place) * 66,
                          visible.height - 120 - static_cast<float>(line) * 58);
      scene_->addChild(sprite);
      sprites_.push_back(sprite);
    }
  }

  /// One frame: the sprites move, the list is built and drawn.
  void frame() {
    ++frames_;
    float sway = static_cast<float>(frames_ % 60) < 30 ? 1.0f : -1.0f;
    for (const auto& sprite : sprites_) sprite->setPosition(sprite->position() + engine::Vec2{sway, 0});
    list_.clear();
    scene_->render(list_, static_cast<float>(frames_) / 60);
    engine::GlesBackend::active()->render(list_, {0, 0, 0, 1});
  }

  size_t drawCalls() const { return list_.drawCalls(); }

 private:
  engine::Ref<engine::Scene> scene_;
  std::vector<engine::Ref<engine::Sprite>> sprites_;
  engine::DrawList list_;
  int frames_ = 0;
};

/// The game drawn off screen at 800 x 1280, on the baked assets, past its loading screen.
class DrawnGame {
 public:
  DrawnGame() : driver(options(), std::make_unique<quintaro::App>()) { must("until MainScene 60"); }

  drive::Answer must(const std::string& line) {
    drive::Answer answer = driver.run(line);
    if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer.dump());
    return answer;
  }

  /// Opens `level` and passes its tutorial card, if it has one, until the board would aim.
  void open(int level) {
    must("level " + std::to_string(level));
    must("until GameScene 30");
    if (driver.run("until GuideCard 6")["ok"] == true) {
      must("wait 1.5");
      must("tap guidePlay");
    }
    must("until ready 30");
  }

  drive::Driver driver;

 private:
  static drive::Options options() {
    drive::Options chosen;
    chosen.seed = 1;
    chosen.render = true;
    chosen.size = {800, 1280};
    chosen.bakedAssets = {QUINTARO_ASSETS_DIR};
    return chosen;
  }
};

std::unique_ptr<DrawnGame> g_game;
std::unique_ptr<Floor> g_floor;

/// A level's frames through its first shots, each round's shot followed by its frames, and as many
/// floor frames after each round.
void BM_DrawnLevelFrame(benchmark::State& state, int level) {
  std::vector<double> levelFrames, floorFrames;
  int drawCalls = 0;
  for (auto _ : state) {
    g_game->open(level);
    drawCalls = g_game->driver.run("stats")["drawCalls"].get<int>();
    for (float angle : kAngles) {
      if (g_game->driver.run("state")["board"]["canShoot"] == true)
        g_game->must("shoot " + std::to_string(angle));
      // The frames run before, untimed, may still be queued for the rasteriser.
      glFinish();
      for (int i = 0; i < kFramesPerRound; ++i)
        levelFrames.push_back(drawnMillis([] { g_game->must(kOneFrame); }));
      for (int i = 0; i < kFramesPerRound; ++i) floorFrames.push_back(drawnMillis([] { g_floor->frame(); }));
      g_game->driver.run("until ready 20");
    }
  }
  if (g_floor->drawCalls() != 2) state.SkipWithError("the floor took more than a backdrop and one batch");
  double floor50 = percentile(floorFrames, 0.5);
  state.counters["floor_p50_ms"] = floor50;
  state.counters["level_p50_ms"] = percentile(levelFrames, 0.5);
  state.counters["level_p90_ms"] = percentile(levelFrames, 0.9);
  state.counters["level_max_ms"] = percentile(levelFrames, 1);
  state.counters["times_floor_p50"] = percentile(levelFrames, 0.5) / floor50;
  state.counters["times_floor_mean"] = mean(levelFrames) / mean(floorFrames);
  state.counters["drawCalls"] = drawCalls;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<int> levels;
  for (int i = 1; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
  if (levels.empty()) levels = {1, 60, 150, 250, 321, 400};
  if (std::any_of(levels.begin(), levels.end(), [](int level) { return level < 1 || level > 400; })) return 1;
  g_game = std::make_unique<DrawnGame>();
  g_floor = std::make_unique<Floor>();
  benchmark::AddCustomContext("GL_RENDERER", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  for (int level : levels) {
    benchmark::RegisterBenchmark(("BM_DrawnLevelFrame/level" + std::to_string(level)).c_str(),
                                 BM_DrawnLevelFrame, level)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_floor.reset();
  g_game.reset();
  return 0;
}
