#pragma once

#include <functional>

#include "engine/base/handle.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace quintaro {

/// Why the world map is entered; the map shows the page of the level it is given and acts on it.
enum LEVEL_TYPE {
  LEVEL_TYPE_FIRST_WIN = 0,   // back after a level's first win: the reveal and the popup chain
  LEVEL_TYPE_FROM_MENU = 2,   // from the title screen
  LEVEL_TYPE_REPLAY_WIN = 3,  // back after winning a level won before: the next level's popup
  LEVEL_TYPE_RETRY = 4,       // back after a defeat or a quit: the same level's popup
};

/// The screens and popups that sit above the shop or the level in the layers, which their popups
/// and the settings lead to. The application installs them at start-up; each makes a new one.
struct ScreenRoutes {
  std::function<engine::Ref<engine::Scene>(LEVEL_TYPE type, int level, int stars)> worldMap;
  std::function<engine::Ref<engine::Scene>()> title;
  /// The loading screen of `level`, which then plays it.
  std::function<engine::Ref<engine::Scene>(int level)> levelLoading;
  /// The pre-level popup of `level`.
  std::function<engine::Ref<engine::Node>(int level)> preLevelPopup;
  /// The lose popup of the level being played.
  std::function<engine::Ref<engine::Node>()> losePopup;
};

void installScreenRoutes(ScreenRoutes installed);
/// The world map entered for `type` with `level` and the stars just won (0 from other callers).
engine::Ref<engine::Scene> worldMapScene(LEVEL_TYPE type, int level, int stars);
engine::Ref<engine::Scene> titleScene();
engine::Ref<engine::Scene> levelLoadingScene(int level);
engine::Ref<engine::Node> preLevelPopup(int level);
engine::Ref<engine::Node> losePopup();

}  // namespace quintaro
