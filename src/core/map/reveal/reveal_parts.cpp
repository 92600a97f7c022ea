/*
 * Helpers for the celebrations that play on a map page after a win. Two deal with level buttons:
 * one finds a button by its place on the page, the other ties its tap to the pre-level popup. Two
 * more supply the flying bird and the points of its path, and the last brings the bars back. None
 * keeps state between calls. The bird comes back unattached, so the caller has to add it to a node
 * and move it.
 */
#include "core/map/reveal/reveal_parts.h"

#include <array>
#include <string_view>

#include "core/map/buttons/levels_button.h"
#include "core/map/pages/map_page.h"
#include "core/map/pages/page_table.h"
#include "core/map/screen/level_scene.h"
#include "core/ui/button.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace quintaro::reveal {
namespace {

constexpr std::string_view kBirdSkeleton = "Animations/birdKing/skeleton.json";
constexpr std::string_view kBirdAtlas = "Animations/birdKing/skeleton.atlas";
constexpr std::string_view kBirdShadow = "shadom.png";
// Applied to the node that holds both the bird and its shadow, so the two lean together.
constexpr float kBirdTilt = 20;
constexpr float kBirdScale = 0.4f;
// Lifts the skeleton above the node's origin while the shadow stays there, so the node's position
// marks the spot below the bird.
constexpr float kBirdHeight = 80;
constexpr float kBirdTimeScale = 2;
constexpr uint8_t kShadowOpacity = 150;
constexpr float kShadowScale = 0.5f;

using P = engine::Vec2;
// Points are x, then y counted up from the page's bottom. All eight tables start at {384, 0}, but
// their lengths run from 6 to 19 points, so walk them by the span's size. Height can also drop
// between points: the last step here goes from 3548 down to 3468.
constexpr std::array<P, 16> kPage1{{{384, 0},
                                    {245, 138},
                                    {625, 515},
                                    {140, 1014},
                                    {456, 1246},
                                    {442, 1400},
                                    {660, 1493},
                                    {650, 1637},
                                    {246, 1868},
                                    {609, 2135},
                                    {284, 2340},
                                    {550, 2418},
                                    {200, 2614},
                                    {628, 3044},
                                    {100, 3548},
                                    {436, 3468}}};
constexpr std::array<P, 12> kPage2{{{384, 0},
                                    {135, 462},
                                    {604, 992},
                                    {63, 1598},
                                    {489, 1922},
                                    {137, 2161},
                                    {452, 2343},
                                    {366, 2494},
                                    {559, 2641},
                                    {118, 3040},
                                    {648, 3552},
                                    {436, 3468}}};
constexpr std::array<P, 12> kPage3{{{384, 0},
                                    {404, 256},
                                    {645, 492},
                                    {142, 979},
                                    {692, 1598},
                                    {263, 1877},
                                    {582, 2090},
                                    {564, 2444},
                                    {231, 2596},
                                    {603, 2916},
                                    {122, 3573},
                                    {436, 3468}}};
// This path doubles back several times, for example from 2877 to 2745, so the next point is not
// always the higher one.
constexpr std::array<P, 19> kPage4{{{384, 0},
                                    {322, 399},
                                    {162, 715},
                                    {693, 682},
                                    {339, 1000},
                                    {655, 1375},
                                    {113, 1559},
                                    {339, 1893},
                                    {486, 2118},
                                    {73, 2500},
                                    {643, 2717},
                                    {543, 2877},
                                    {111, 2745},
                                    {132, 3038},
                                    {455, 2989},
                                    {377, 3158},
                                    {98, 3535},
                                    {557, 3617},
                                    {436, 3468}}};
constexpr std::array<P, 14> kPage5{{{384, 0},
                                    {380, 504},
                                    {463, 648},
                                    {361, 876},
                                    {256, 1074},
                                    {624, 1412},
                                    {243, 1993},
                                    {565, 2525},
                                    {350, 2683},
                                    {477, 2960},
                                    {254, 3069},
                                    {652, 3337},
                                    {587, 3543},
                                    {436, 3468}}};
constexpr std::array<P, 6> kPage6{
    {{384, 0}, {612, 1146}, {217, 1659}, {293, 2694}, {597, 3181}, {400, 3300}}};
constexpr std::array<P, 7> kPage7{
    {{384, 0}, {249, 614}, {750, 1075}, {87, 1711}, {672, 2592}, {152, 3187}, {415, 3344}}};
// Shares its start and its last three points with page 7's path; the three points between differ.
constexpr std::array<P, 7> kPage8{
    {{384, 0}, {661, 367}, {217, 1075}, {671, 1794}, {672, 2592}, {152, 3187}, {415, 3344}}};

}  // namespace

// Turns a place on the page into a level number and lets LevelScene::buttonOf search the pool for
// it. Index 0 stands for the page's first level, so a win of level 45 arrives here as (45 - 1) %
// 40 = 4. The result is null both for a node that is not a MapPage and for a level without a
// button there, so callers must check it.
map::LevelsButton* pageButton(engine::Node& page, int index) {
  auto* shown = dynamic_cast<map::MapPage*>(&page);
  return shown ? LevelScene::buttonOf(page, map::firstLevelOf(shown->page()) + index) : nullptr;
}

// Does nothing when the button has no face to tap. The level is copied into the handler and not
// read from the button at tap time, so a button that is given another level needs a new call.
void tapOpensStart(LevelScene& map, map::LevelsButton& button, int level) {
  if (engine::ui::Button* face = button.faceButton()) {
    // Pooled buttons outlive the map: the tap holds it weakly.
    onButton(*face, [shown = engine::weakOf(&map), level] {
      // Locking keeps the map alive while the popup opens; once the map is gone the tap has no
      // effect.
      if (auto live = shown.lock()) live->openStartLayer(level);
    });
  }
}

engine::Ref<engine::Node> makeBird() {
  auto bird = engine::Node::create();
  bird->setAnchor({0.5f, 0});
  bird->setRotationAboutX(kBirdTilt);
  auto skeleton = engine::Skeleton::create(kBirdSkeleton, kBirdAtlas, 1);
  skeleton->setScale(kBirdScale);
  skeleton->setPosition(0, kBirdHeight);
  skeleton->setAnimation(0, "fei", true);
  skeleton->setTimeScale(kBirdTimeScale);
  bird->addChild(skeleton);
  auto shadow = engine::Sprite::create(kBirdShadow);
  shadow->setOpacity(kShadowOpacity);
  shadow->setScale(kShadowScale);
  // At z 1 the shadow is ordered after the skeleton, which was added without a z.
  bird->addChild(shadow, 1);
  return bird;
}

// The span points into the constant tables above, so it stays valid for the whole run and the
// caller frees nothing. Pages 9 and 10 reuse the paths of pages 2 and 3.
std::span<const engine::Vec2> birdPath(int page) {
  switch (page) {
    case 1:
      return kPage1;
    case 2:
    case 9:
      return kPage2;
    case 3:
    case 10:
      return kPage3;
    case 4:
      return kPage4;
    case 5:
      return kPage5;
    case 6:
      return kPage6;
    case 7:
      return kPage7;
    // Page 8 and any number outside 1 to 10 end here, so the result is never empty.
    default:
      return kPage8;
  }
}

// Starts the fade and returns at once, so callers time their next step themselves. It changes
// opacity and not visibility: bars hidden with setVisible(false), as before a page reveal, also
// have to be made visible again.
void fadeInBars(LevelScene& map, float seconds) {
  if (map.hudNode) map.hudNode->runAction(engine::fadeTo(seconds, 255));
}

}  // namespace quintaro::reveal
