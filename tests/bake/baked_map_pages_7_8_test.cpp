// The mountain and candy pages of the world map (pages 7 and 8) load as the map loads them: their
// layouts hold the nodes the page looks up, show every picture of the page's texture list and no
// other, and stay within the page's texture budget.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bake/baked_fixture.h"
#include "bake/map_page_checks.h"
#include "core/map/pages/page_table.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using BakedMapPagesTest = testing::BakedTest;

using testing::countNamed;
using testing::kPageTextureBudget;
using testing::named;

TEST_F(BakedMapPagesTest, PagesHoldTheirNodesAndShowExactlyTheirPictures) {
  for (int page : {7, 8}) {
    const quintaro::map::PageInfo& info = quintaro::map::pageInfo(page);
    SCOPED_TRACE(info.layout);
    Ref<LayoutRoot> root = layouts::createNode(info.layout);
    EXPECT_GT(layouts::createTimeline(info.layout)->length(), 0);

    EXPECT_NE(root->childByName("bg"), nullptr);
    for (int cloud = 1; cloud <= info.clouds; ++cloud) {
      EXPECT_NE(root->childByName(named("yun%d", cloud)), nullptr) << cloud;
    }
    // Standing scenery and the flat pieces over it are looked up among the root's children.
    EXPECT_GE(countNamed(*root, info.decorations[0]), 40);
    EXPECT_GE(countNamed(*root, info.highDecorations), 1);

    const std::set<std::string> shown = testing::picturesShown(*root);
    const std::set<std::string> listed(info.textures.begin(), info.textures.end());
    EXPECT_EQ(shown, listed);

    size_t bytes = 0;
    for (const std::string& picture : listed) {
      bytes += TextureCache::instance().get(picture)->byteSize();
    }
    EXPECT_LE(bytes, kPageTextureBudget);
  }
}

}  // namespace
}  // namespace engine
