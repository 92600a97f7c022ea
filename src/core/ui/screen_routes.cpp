#include "core/ui/screen_routes.h"

#include <utility>

#include "engine/scene/scene.h"

namespace quintaro {
namespace {

ScreenRoutes& routes() {
  static ScreenRoutes installed;
  return installed;
}

}  // namespace

void installScreenRoutes(ScreenRoutes installed) {
  routes() = std::move(installed);
}

engine::Ref<engine::Scene> worldMapScene(LEVEL_TYPE type, int level, int stars) {
  return routes().worldMap(type, level, stars);
}

engine::Ref<engine::Scene> titleScene() {
  return routes().title();
}

}  // namespace quintaro
