// The meadow and sea pages' layouts, as the map builds them: they hold every node the map looks
// up, they show every picture of their page's list and no other, and
// the pictures fit the page's memory budget.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bake/baked_fixture.h"
#include "core/map/pages/page_table.h"
#include "engine/animation/layout.h"
#include "engine/render/texture_cache.h"

namespace quintaro::map {
namespace {

using engine::TextureCache;

struct PageArt {
  int page;
  std::vector<std::string> names;  // nodes the map looks up
  std::vector<std::string> added;  // pictures the map adds to the page itself
};

const std::vector<PageArt> kPages = {
    {1, {"bg", "yun1", "yun2", "shui_1", "shui_2", "daoju23", "daoju35", "thing0"}, {}},
    {4, {"bg", "yun1", "yun2", "yun3", "yun4", "Sprite_0", "Sprite_25"}, {"seaLand.png"}},
};

// A page's pictures, decoded, may take this much memory.
constexpr size_t kPageBudget = 24u << 20;

using MeadowAndSeaPagesTest = engine::testing::BakedTest;

TEST_F(MeadowAndSeaPagesTest, LayoutsHoldTheNodesAndShowEveryPictureOfTheirList) {
  for (const PageArt& art : kPages) {
    const PageInfo& info = pageInfo(art.page);
    SCOPED_TRACE(std::string(info.layout));
    TextureCache& cache = TextureCache::instance();
    cache.clear();
    engine::Ref<engine::LayoutRoot> root = engine::layouts::createNode(std::string(info.layout));
    for (const std::string& name : art.names) {
      EXPECT_NE(root->findByName(name), nullptr) << name;
    }
    size_t bytes = 0;
    for (std::string_view picture : info.textures) {
      engine::Ref<engine::Texture> texture = cache.find(picture);
      ASSERT_NE(texture, nullptr) << picture << " is not shown by the layout";
      bytes += texture->byteSize();
    }
    EXPECT_EQ(cache.count(), info.textures.size()) << "the layout shows pictures its list does not hold";
    for (const std::string& picture : art.added) {
      engine::Ref<engine::Texture> texture = cache.get(picture);
      ASSERT_NE(texture, nullptr) << picture;
      bytes += texture->byteSize();
    }
    EXPECT_LE(bytes, kPageBudget);
    root.reset();
    engine::layouts::clearCache();
  }
}

}  // namespace
}  // namespace quintaro::map
