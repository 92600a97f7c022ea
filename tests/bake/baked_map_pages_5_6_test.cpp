// The snowfield and marsh pages of the world map (pages 5 and 6) load as the map loads them: their
// layouts hold the nodes the page looks up, the water the shader draws, show every picture of the
// page's texture list and no other, and stay within the page's texture budget.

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

using BakedSnowAndMarshPagesTest = testing::BakedTest;

using testing::countNamed;
using testing::kPageTextureBudget;
using testing::named;

TEST_F(BakedSnowAndMarshPagesTest, PagesHoldTheirNodesWaterAndExactlyTheirPictures) {
  struct Expected {
    int page;
    int standing;  // decorations of the first name range
    int flat;      // of the range drawn over everything
  };
  for (const Expected& expected : {Expected{5, 35, 0}, Expected{6, 39, 24}}) {
    const quintaro::map::PageInfo& info = quintaro::map::pageInfo(expected.page);
    SCOPED_TRACE(info.layout);
    Ref<LayoutRoot> root = layouts::createNode(info.layout);
    EXPECT_GT(layouts::createTimeline(info.layout)->length(), 0);

    EXPECT_NE(root->childByName("bg"), nullptr);
    for (int cloud = 1; cloud <= info.clouds; ++cloud) {
      EXPECT_NE(root->childByName(named("yun%d", cloud)), nullptr) << cloud;
    }
    for (std::string_view water : info.water) {
      if (!water.empty()) {
        Ref<Node> surface = root->childByName(water);
        ASSERT_NE(surface, nullptr) << water;
        EXPECT_NE(dynamic_cast<const Sprite*>(surface.get()), nullptr) << water;
      }
    }
    EXPECT_GE(countNamed(*root, info.decorations[0]), expected.standing);
    EXPECT_GE(countNamed(*root, info.highDecorations), expected.flat);

    const std::set<std::string> shown = testing::picturesShown(*root);
    const std::set<std::string> listed(info.textures.begin(), info.textures.end());
    EXPECT_EQ(shown, listed);

    size_t bytes = 0;
    for (const std::string& picture : listed) {
      bytes += TextureCache::instance().get(picture)->byteSize();
    }
    EXPECT_LE(bytes, kPageTextureBudget);
    RecordProperty("page" + std::to_string(expected.page) + "TextureBytes", std::to_string(bytes));
  }
}

}  // namespace
}  // namespace engine
