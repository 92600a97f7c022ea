#pragma once

#include <span>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace quintaro {
class LevelScene;
namespace map {
class LevelsButton;
}

/// What the map's celebrations after a win share: the buttons of a page, the bird that flies
/// over it and the bars coming back.
namespace reveal {

/// The pool button at `index` (0 to 39) of the page node `page`; null when the page has none.
map::LevelsButton* pageButton(engine::Node& page, int index);
/// Makes a tap on `button` open the pre-level popup for `level` on `map`.
void tapOpensStart(LevelScene& map, map::LevelsButton& button, int level);
/// The bird king, flying, with its shadow below.
engine::Ref<engine::Node> makeBird();
/// The bird's path over page `page` (1 to 10), in page points.
std::span<const engine::Vec2> birdPath(int page);
/// Fades the bars back in over `seconds`.
void fadeInBars(LevelScene& map, float seconds);

}  // namespace reveal
}  // namespace quintaro
