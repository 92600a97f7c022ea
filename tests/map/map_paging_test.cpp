// Paging through real drags: a drag held past an end asks for the page beyond when the player may
// go there, loads its pictures, slides it in and frees the old page's; a drag let go early cancels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/map/pages/page_table.h"
#include "core/map/screen/level_scene.h"
#include "engine/animation/layout.h"
#include "engine/render/label.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "map/map_test.h"

namespace quintaro::testing {
namespace {

class MapPagingTest : public MapTest {
 protected:
  /// A finger pulls the page far past its top end (upwards) or its bottom end and holds there.
  void pullPast(bool top, int moves = 20) {
    LevelScene& shown = map();
    if (top) {
      shown.scrollView->scrollToTop();
    } else {
      shown.scrollView->scrollToBottom();
    }
    frames(6);
    // Down the screen pulls the page past its top end; up, past its bottom end.
    drag({400, top ? 1000.f : 200.f}, {400, top ? 200.f : 1000.f}, moves);
  }
  /// Lets go, and gives the page the frames it takes to spring back within its ends.
  void release() {
    lift({400, 600});
    for (int frame = 0; frame < 60; ++frame) {
      float y = map().scrollView->innerContainer().positionY();
      if (y > map().scrollView->offsetRange().minY() - 1 && y < 1) break;
      frames(1);
    }
  }
  bool cached(int page) {
    return std::ranges::all_of(map::pageInfo(page).textures, [](std::string_view file) {
      return engine::TextureCache::instance().find(file) != nullptr;
    });
  }
};

TEST_F(MapPagingTest, APullPastTheTopAsksForTheNextPageOnlyOnceItsFirstLevelIsOpen) {
  enter(LEVEL_TYPE_RETRY, 279, 279);
  back();  // the pre-level popup
  pullPast(true, 8);
  EXPECT_FALSE(map().loadRequested) << "level 280 is still to play, on this page";
  EXPECT_FALSE(map().topLoader->isVisible());
  release();

  enter(LEVEL_TYPE_RETRY, 279, 280);
  back();
  // Held for far fewer ticks than the page has pictures.
  pullPast(true, 8);
  EXPECT_TRUE(map().loadRequested);
  EXPECT_EQ(map().targetPageIndex, 7);
  EXPECT_TRUE(map().topLoader->isVisible()) << "the loader shows while the page loads";
  release();
  EXPECT_FALSE(map().loadRequested) << "let go before the page was in";
  EXPECT_EQ(map().texturesLoaded, 0);
  EXPECT_EQ(map().pageIndex, 6);
  seconds(1);
  EXPECT_EQ(map().texturesLoaded, 0) << "pictures that come in afterwards count for nothing";
  EXPECT_EQ(map().topLoaderLabel->string(), "0") << "at rest the count is a bare nought";
  EXPECT_EQ(map().bottomLoaderLabel->string(), "0");
}

TEST_F(MapPagingTest, AHeldPullLoadsTheNextPageSlidesItInAndFreesTheOldOnesPictures) {
  enter(LEVEL_TYPE_RETRY, 199, 205);
  back();
  pullPast(true);
  // One request a tick: the page's pictures are in well within the hold.
  int count = static_cast<int>(map::pageInfo(6).textures.size());
  for (int tick = 0; tick < count * 3 && !map().pageBusy; ++tick) frames(1);
  ASSERT_TRUE(map().pageBusy) << "every picture of page 6 arrived";
  EXPECT_EQ(map().topLoaderLabel->string(), "100%") << "the count ends at a hundred";
  release();
  seconds(2.2f);
  LevelScene& shown = map();
  EXPECT_FALSE(shown.pageBusy);
  EXPECT_EQ(shown.pageIndex, 5);
  EXPECT_EQ(shown.currentPage->tag(), map::pageTag(6));
  EXPECT_EQ(shown.scrollView->innerContainer().childByTag(map::pageTag(5)), nullptr);
  EXPECT_FALSE(cached(5)) << "the old page's pictures are freed";
  EXPECT_TRUE(cached(6));
  EXPECT_TRUE(shown.hudNode == nullptr || shown.hudNode->isVisible());

  // And back down to page 5, which comes in near its top.
  pullPast(false);
  for (int tick = 0; tick < 200 && !map().pageBusy; ++tick) frames(1);
  ASSERT_TRUE(map().pageBusy);
  release();
  seconds(2.2f);
  EXPECT_EQ(map().pageIndex, 4);
  EXPECT_EQ(map().currentPage->tag(), map::pageTag(5));
  EXPECT_FALSE(cached(6));
}

}  // namespace
}  // namespace quintaro::testing
