// Through all ten pages and back by the player's own drags: every slide leaves the map with what
// it had, so that a long session on the map does not pile up nodes or pictures; nor does a map
// that is left for a level, whichever page it showed.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "core/map/buttons/levels_button.h"
#include "core/map/pages/page_table.h"
#include "core/map/screen/level_scene.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "map/map_test.h"

namespace quintaro::testing {
namespace {

constexpr int kPages = 10;

/// Pictures that stay cached once a trip has shown them, as they should: the faces of the button
/// families that page 1 does not wear belong to the pool, which lives as long as the game, and
/// the sea floor that page 4 lays over its background is no picture of the page's list, which is
/// all that a slide frees.
constexpr std::array<std::string_view, 3> kKeptPictures{"CSBs/LevelButtons/levelsMain3.png",
                                                        "CSBs/LevelButtons/levelsMain4.png", "seaLand.png"};

struct Held {
  size_t nodes = 0;      // alive, outside the pool of level buttons
  size_t poolNodes = 0;  // the pool's buttons and everything on them
  size_t textures = 0;
  size_t textureBytes = 0;
};

size_t subtree(const engine::Node& node) {
  size_t count = 1;
  for (const auto& child : node.children()) count += subtree(*child);
  return count;
}

class MapRoundTrip : public MapTest {
 protected:
  static Held held() {
    size_t pool = 0;
    for (const auto& button : map::Levels::levelsArr) pool += subtree(*button);
    const engine::TextureCache& cache = engine::TextureCache::instance();
    return {engine::Node::aliveCount() - pool, pool, cache.count(), cache.totalBytes()};
  }

  /// A finger pulls the page past its top end (to the next page) or its bottom end, holds there
  /// until the page beyond is in, lets go, and the slide runs to its end.
  void slide(bool up) {
    int from = map().pageIndex;
    if (up) {
      map().scrollView->scrollToTop();
    } else {
      map().scrollView->scrollToBottom();
    }
    frames(6);
    // Screen points run upwards: down the screen pulls the page past its top end.
    engine::Vec2 start{400, up ? 1000.f : 200.f}, end{400, up ? 200.f : 1000.f};
    drag(start, end, 20);
    for (int tick = 0; tick < 300 && !map().pageBusy; ++tick) frames(1);
    ASSERT_TRUE(map().pageBusy) << "the page beyond page " << from + 1 << " came in";
    lift(end);
    for (int tick = 0; tick < 300 && map().pageBusy; ++tick) frames(1);
    ASSERT_FALSE(map().pageBusy);
    ASSERT_EQ(map().pageIndex, from + (up ? 1 : -1));
  }
};

TEST_F(MapRoundTrip, AllTenPagesAndBackLeaveTheNodesAndThePicturesAsTheyWere) {
  // Every level is won, so every page may be reached; with all won, entering opens no popup.
  enter(LEVEL_TYPE_RETRY, 1, 400);
  seconds(1.5f);
  ASSERT_EQ(map().pageIndex, 0);
  engine::TextureCache& cache = engine::TextureCache::instance();
  for (std::string_view picture : kKeptPictures) ASSERT_FALSE(cache.find(picture)) << picture;
  const Held start = held();

  for (int page = 1; page < kPages; ++page) ASSERT_NO_FATAL_FAILURE(slide(true));
  for (int page = kPages; page > 1; --page) ASSERT_NO_FATAL_FAILURE(slide(false));
  seconds(1);
  const Held after = held();
  EXPECT_EQ(after.nodes, start.nodes) << "the pages that went took all their nodes with them";
  size_t keptBytes = 0;
  for (std::string_view picture : kKeptPictures) {
    engine::Ref<engine::Texture> kept = cache.find(picture);
    ASSERT_TRUE(kept) << picture;
    keptBytes += kept->byteSize();
  }
  EXPECT_EQ(after.textures, start.textures + kKeptPictures.size()) << "no picture of a page's list stays";
  EXPECT_EQ(after.textureBytes, start.textureBytes + keptBytes);
  // A pooled button keeps the pressed and disabled pictures that its faces have set, once each,
  // while each button was refreshed for nine pages.
  EXPECT_LE(after.poolNodes, start.poolNodes + std::size_t{2} * map::Levels::kPoolSize);
}

TEST_F(MapRoundTrip, LeavingTheMapTakesThePicturesOfThePageItShowedOutOfTheCache) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  auto cached = [&](int page) {
    int count = 0;
    for (std::string_view file : map::pageInfo(page).textures) count += cache.find(file) ? 1 : 0;
    return count;
  };
  for (int page : {1, 4, 10}) {
    SCOPED_TRACE(page);
    // A level of `page` was lost.
    int first = 40 * (page - 1) + 1;
    enter(LEVEL_TYPE_RETRY, first + 4, first + 9);
    seconds(1.5f);
    ASSERT_EQ(map().pageIndex, page - 1);
    ASSERT_GT(cached(page), 0) << "the page shown holds its pictures";
    engine::Director::instance().replaceScene(engine::Scene::create());
    frames(1);
    EXPECT_EQ(cached(page), 0);
  }
}

}  // namespace
}  // namespace quintaro::testing
