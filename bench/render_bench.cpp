// The cost of a frame of many moving sprites: the scene's update and the building of its draw
// list, which the game's busiest screens (a full board with its effects) depend on. Reports the
// draw calls and the allocations of a steady frame next to the time.
//
//   render_bench [--benchmark_filter=...]

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/gles_backend.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

// --- Allocation counting --------------------------------------------------------------------------
// Every allocation of the process goes through these, so a steady frame can be shown to make none.

namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

// NOLINTBEGIN(cppcoreguidelines-no-malloc): these replace the allocator itself, so they stand on malloc
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return operator new(size, align);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
// NOLINTEND(cppcoreguidelines-no-malloc)

namespace engine {
namespace {

constexpr int kSprites = 2000;
constexpr int kSheetSize = 512;
constexpr int kFramesInSheet = 64;  // an 8 x 8 grid of 64-pixel pictures
constexpr float kFrame = 1.0f / 60;

/// Bounces its sprites around the screen every frame, each with a velocity and a spin of its own.
class Swarm : public Node {
 public:
  void populate(const Ref<Texture>& sheet, Size screen) {
    screen_ = screen;
    for (int i = 0; i < kSprites; ++i) {
      auto frame = make<SpriteFrame>();
      const int cell = i % kFramesInSheet;
      const int column = cell % 8;
      const int row = cell / 8;
      frame->texture = sheet;
      frame->rect = {{static_cast<float>(column * 64), static_cast<float>(row * 64)}, {60, 60}};
      frame->originalSize = {60, 60};
      auto s = Sprite::createWithFrame(frame);
      s->setPosition(random::real(0, screen.width), random::real(0, screen.height));
      s->setScale(0.5f);
      addChild(s);
      velocity_.push_back({random::real(-200, 200), random::real(-200, 200)});
    }
    scheduleUpdate();
  }

  void update(float dt) override {
    const auto& kids = children();
    for (size_t i = 0; i < kids.size(); ++i) {
      Node& s = *kids[i];
      Vec2 p = s.position() + velocity_[i] * dt;
      if (p.x < 0 || p.x > screen_.width) velocity_[i].x = -velocity_[i].x;
      if (p.y < 0 || p.y > screen_.height) velocity_[i].y = -velocity_[i].y;
      s.setPosition(p);
      s.setRotation(s.rotation() + 90 * dt);
    }
  }

 private:
  Size screen_;
  std::vector<Vec2> velocity_;
};

Ref<Texture> makeSheet() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kSheetSize) * kSheetSize * 4, 200);
  return make<Texture>("sheet.png", kSheetSize, kSheetSize, std::move(rgba));
}

void setUpScene() {
  Director& d = Director::instance();
  d.reset();
  d.setFrameSize({800, 1280});
  auto scene = Scene::create();
  auto swarm = make<Swarm>();
  swarm->populate(makeSheet(), d.visibleSize());
  scene->addChild(swarm);
  d.replaceScene(scene);
  // Let the lists reach their steady capacity.
  for (int i = 0; i < 3; ++i) d.tick(kFrame);
}

/// One frame without a device: the update of 2,000 moving sprites and the draw list they build.
void BM_UpdateAndDrawList(benchmark::State& state) {
  setUpScene();
  Director& d = Director::instance();
  uint64_t frames = 0;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    d.tick(kFrame);
    ++frames;
  }
  const uint64_t allocations = g_allocations.load() - before;
  const DrawList& list = d.drawList();
  const std::size_t sprites = list.vertices().size() / 4;  // four corners to a sprite
  state.counters["sprites"] = static_cast<double>(sprites);
  state.counters["drawCalls"] = static_cast<double>(list.drawCalls());
  state.counters["allocsPerFrame"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  if (list.drawCalls() != 1) state.SkipWithError("the sprites of one sheet took more than one draw call");
  if (allocations > 0) state.SkipWithError("a steady frame allocated");
  d.reset();
}
BENCHMARK(BM_UpdateAndDrawList)->Unit(benchmark::kMillisecond);

/// The same frame drawn by the ES 2 backend into an off-screen context (a software rasteriser
/// here, so the time says little about a phone; the draw calls and allocations do).
void BM_DrawnOffscreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video driver");
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 400, 640, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    state.SkipWithError("no GL ES 2 context");
  } else {
    auto backend = std::make_unique<GlesBackend>(400, 640);
    setUpScene();
    Director& d = Director::instance();
    d.setBackend(backend.get());
    for (int i = 0; i < 3; ++i) d.tick(kFrame);
    uint64_t frames = 0;
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
      d.tick(kFrame);
      glFinish();  // the frame is drawn, not only queued
      ++frames;
    }
    state.counters["drawCalls"] = static_cast<double>(d.drawList().drawCalls());
    const auto allocations = static_cast<double>(g_allocations.load() - before);
    state.counters["allocsPerFrame"] = frames ? allocations / static_cast<double>(frames) : 0;
    d.setBackend(nullptr);
    d.reset();
    backend.reset();
    SDL_GL_DeleteContext(context);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_DrawnOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::AddCustomContext("budget", "BM_UpdateAndDrawList at most 0.5 ms a frame");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
