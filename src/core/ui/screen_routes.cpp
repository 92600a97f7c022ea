/*
 * Forwards requests for screens and popups to one shared set of functions, so callers need not
 * know the screens' own classes. installScreenRoutes has to run first, because calling an empty
 * std::function throws std::bad_function_call.
 */
#include "core/ui/screen_routes.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace quintaro {
namespace {

ScreenRoutes& routes() {
  // Built on first use, so the initialisation order of other statics does not matter.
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

engine::Ref<engine::Scene> levelLoadingScene(int level) {
  return routes().levelLoading(level);
}

engine::Ref<engine::Node> preLevelPopup(int level) {
  return routes().preLevelPopup(level);
}

engine::Ref<engine::Node> losePopup() {
  return routes().losePopup();
}

}  // namespace quintaro
