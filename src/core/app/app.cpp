#include "core/app/app.h"

#include "engine/assets/files.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace quintaro {
namespace {

constexpr float kFramesPerSecond = 60;
/// Fixed width: the width is always this many points and the visible height follows the screen.
constexpr float kDesignWidth = 800;

}  // namespace

engine::SurfaceAttributes App::surfaceAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool App::didFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  director.setFrameInterval(1 / kFramesPerSecond);
  director.setDesignWidth(kDesignWidth);
  engine::files::addSearchPath("Sounds");
  director.replaceScene(engine::Scene::create());
  return true;
}

void App::didEnterBackground() {
  engine::Director::instance().pause();
}

void App::willEnterForeground() {
  engine::Director::instance().resume();
}

}  // namespace quintaro
