// The lake-shore and canyon map pages (pages 2 and 3, worn again by pages 9 and 10): their layouts
// hold the nodes the map looks up, show every picture the page loads before it is built and no
// other, and keep the page's pictures within the texture budget.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bake/baked_fixture.h"
#include "bake/map_page_checks.h"
#include "core/map/pages/page_table.h"
#include "engine/animation/layout.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using quintaro::map::pageInfo;
using BakedLakeCanyonPagesTest = testing::BakedTest;

using testing::collectTextures;
using testing::kPageTextureBudget;
using testing::named;

TEST_F(BakedLakeCanyonPagesTest, LayoutsHoldTheNodesTheMapFinds) {
  for (int page : {2, 3, 9, 10}) {
    SCOPED_TRACE(page);
    const quintaro::map::PageInfo& info = pageInfo(page);
    Ref<LayoutRoot> root = layouts::createNode(info.layout);
    ASSERT_NE(root->childByName("bg"), nullptr);
    EXPECT_FALSE(root->childByName("bg")->children().empty());
    for (int cloud = 1; cloud <= info.clouds; ++cloud) {
      EXPECT_NE(root->childByName("yun" + std::to_string(cloud)), nullptr) << cloud;
    }
    for (std::string_view water : info.water) {
      if (!water.empty()) {
        EXPECT_NE(root->childByName(water), nullptr) << water;
      }
    }
    const quintaro::map::NameRange& high = info.highDecorations;
    for (int n = high.first; n <= high.last; ++n) {
      EXPECT_NE(root->childByName(named(high.pattern, n)), nullptr) << n;
    }
    // The standing scenery fills the page's names from the first on, without gaps.
    const quintaro::map::NameRange& decorations = info.decorations[0];
    int found = 0;
    while (found <= decorations.last && root->childByName(named(decorations.pattern, found))) {
      ++found;
    }
    EXPECT_GE(found, 60);
    EXPECT_EQ(root->childByName(named(decorations.pattern, found)), nullptr);
  }
}

TEST_F(BakedLakeCanyonPagesTest, LayoutsShowExactlyThePicturesThePageLoads) {
  for (int page : {2, 3}) {
    SCOPED_TRACE(page);
    const quintaro::map::PageInfo& info = pageInfo(page);
    Ref<LayoutRoot> root = layouts::createNode(info.layout);
    std::set<const Texture*> textures;
    collectTextures(*root, textures);
    std::set<std::string> shown;
    size_t bytes = 0;
    for (const Texture* texture : textures) {
      shown.insert(texture->path());
      bytes += texture->byteSize();
    }
    const std::set<std::string> listed(info.textures.begin(), info.textures.end());
    EXPECT_EQ(shown, listed);
    EXPECT_LE(bytes, kPageTextureBudget);
  }
}

}  // namespace
}  // namespace engine
