// Every level button of every map page, on short, common and tall screens, through the player's
// own touches: each is tapped where it is drawn, once as high and once as low on the screen as the
// page lets it stand where nothing covers it, and opens the pre-level popup of its own level; a
// drag that starts on a button opens nothing.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/entry/start_layer.h"
#include "core/map/screen/level_scene.h"
#include "engine/scene/director.h"
#include "engine/ui/scroll_view.h"
#include "map/map_test.h"
#include "map/shown_faces.h"

namespace quintaro::testing {
namespace {

constexpr int kPages = 10;
constexpr int kLevelsPerPage = ShownFaces::kFaces;
/// Scroll positions looked at on each page, from its top (0 %) to its bottom (100 %).
constexpr int kPositions = 21;

/// Where a face is tapped: at which scroll position, and where on the screen.
struct Tap {
  int position = 0;
  engine::Vec2 at;
};

/// A screen height and a page: each pair is a case of its own, so that they run side by side.
using HeightAndPage = std::tuple<int, int>;

class MapReach : public MapTest, public ::testing::WithParamInterface<HeightAndPage> {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    engine::Director::instance().setFrameSize({800, static_cast<float>(std::get<0>(GetParam()))});
  }

  static float percentAt(int position) { return 100.f * static_cast<float>(position) / (kPositions - 1); }
  void scrollTo(int position) {
    map().scrollView->scrollToPercentVertical(percentAt(position));
    frames(1);
  }

  int popupLevel() const {
    auto* popup = dynamic_cast<StartLayer*>(map().childByTag(LevelScene::kStartTag).get());
    return popup ? popup->level : 0;
  }
  int openPopups() const {
    int count = 0;
    for (const auto& child : map().children()) count += dynamic_cast<StartLayer*>(child.get()) ? 1 : 0;
    return count;
  }

  /// For each face of the page, where it stands highest and lowest on the screen over the scroll
  /// positions at which the player can tap it.
  void plan(ShownFaces& faces, std::map<int, Tap>& high, std::map<int, Tap>& low) {
    engine::Size screen = engine::Director::instance().visibleSize();
    for (int position = 0; position < kPositions; ++position) {
      scrollTo(position);
      faces.look();
      for (int k = 0; k < kLevelsPerPage; ++k) {
        std::optional<engine::Vec2> at = faces.tapPoint(k, screen);
        if (!at) continue;
        if (!high.contains(k) || at->y > high[k].at.y) high[k] = {position, *at};
        if (!low.contains(k) || at->y < low[k].at.y) low[k] = {position, *at};
      }
    }
  }

  void tap(const Tap& where, int level) {
    tapAt(where.at);
    EXPECT_EQ(popupLevel(), level) << "tapped at " << where.at.x << ", " << where.at.y << " scrolled "
                                   << percentAt(where.position) << " %";
    EXPECT_EQ(openPopups(), popupLevel() == 0 ? 0 : 1) << "level " << level;
    if (popupLevel() != 0) back();
    // The press feedback grows a face for a moment, over its neighbours.
    frames(10);
  }

  /// A finger lands on a face, drags the page, lets go: nothing opens.
  void dragFrom(engine::Vec2 from, float dy) {
    drag(from, {from.x, from.y + dy}, 8);
    lift({from.x, from.y + dy});
    frames(20);
    EXPECT_EQ(popupLevel(), 0) << "a drag from " << from.x << ", " << from.y << " opens nothing";
    if (popupLevel() != 0) back();
  }
};

TEST_P(MapReach, EveryButtonOfThePageOpensItsOwnLevelHighAndLowOnTheScreen) {
  int page = std::get<1>(GetParam());
  int first = (page - 1) * kLevelsPerPage + 1;
  // Every level won: entering opens no popup, and every face opens its level.
  enter(LEVEL_TYPE_RETRY, first, 400);
  seconds(1.2f);
  ASSERT_EQ(map().pageIndex, page - 1);
  ASSERT_EQ(popupLevel(), 0);
  ShownFaces faces(map(), first);

  std::map<int, Tap> high, low;
  plan(faces, high, low);
  std::map<int, std::vector<std::pair<int, Tap>>> byPosition;
  for (int k = 0; k < kLevelsPerPage; ++k) {
    ASSERT_TRUE(high.contains(k)) << "level " << first + k << " can be tapped nowhere";
    byPosition[high[k].position].emplace_back(first + k, high[k]);
    if (low[k].position != high[k].position || low[k].at.y != high[k].at.y)
      byPosition[low[k].position].emplace_back(first + k, low[k]);
  }
  for (const auto& [position, taps] : byPosition) {
    scrollTo(position);
    for (const auto& [level, where] : taps) tap(where, level);
  }

  // Drags that start on a face, near the bottom of the page and near its top.
  for (int position : {kPositions - 1, 0}) {
    scrollTo(position);
    for (int k = 0; k < kLevelsPerPage; ++k) {
      if (high[k].position != position && low[k].position != position) continue;
      dragFrom(high[k].position == position ? high[k].at : low[k].at, position == 0 ? 200.f : -200.f);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(HeightsAndPages, MapReach,
                         ::testing::Combine(::testing::Values(1067, 1280, 1600),
                                            ::testing::Range(1, kPages + 1)),
                         [](const ::testing::TestParamInfo<HeightAndPage>& shown) {
                           return "Height" + std::to_string(std::get<0>(shown.param)) + "Page" +
                                  std::to_string(std::get<1>(shown.param));
                         });

}  // namespace
}  // namespace quintaro::testing
