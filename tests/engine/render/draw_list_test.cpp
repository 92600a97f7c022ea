#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// Pictures that share nothing, and square pieces of geometry drawn with them.
class DrawListTest : public ::testing::Test {
 protected:
  Texture a{"a.png", 1, 1, std::vector<uint8_t>(4, 255)};
  Texture b{"b.png", 1, 1, std::vector<uint8_t>(4, 255)};
  DrawList list;

  void square(const Texture& texture, float x, float y, float side = 10) {
    auto at = [](float px, float py) { return Vertex{{px, py}, {0, 0}, {255, 255, 255, 255}}; };
    Vertex quad[4] = {at(x, y), at(x + side, y), at(x, y + side), at(x + side, y + side)};
    list.addQuad({&texture}, quad);
  }
  /// The first vertex of each quad that call `k` draws, in its order.
  std::vector<uint32_t> quadsOf(size_t k) const {
    std::vector<uint32_t> firsts;
    const DrawList::Command& c = list.commands()[k];
    for (uint32_t i = c.first; i < c.first + c.count; i += 6) firsts.push_back(list.indices()[i]);
    return firsts;
  }
};

TEST_F(DrawListTest, GeometryJoinsAnEarlierCallOfItsPictureWhenNothingBetweenOverlapsIt) {
  // Buttons between scenery: a b a b, side by side.
  square(a, 0, 0);
  square(b, 20, 0);
  square(a, 40, 0);
  square(b, 60, 0);
  list.finish();
  ASSERT_EQ(list.drawCalls(), 2u);
  EXPECT_EQ(list.commands()[0].state.texture, &a);
  EXPECT_EQ(quadsOf(0), (std::vector<uint32_t>{0, 8}));
  EXPECT_EQ(quadsOf(1), (std::vector<uint32_t>{4, 12}));
}

TEST_F(DrawListTest, GeometryStaysAboveWhatItOverlaps) {
  square(a, 0, 0);
  square(b, 5, 5);   // over the first a
  square(a, 12, 0);  // under b's corner: must be drawn after it
  list.finish();
  ASSERT_EQ(list.drawCalls(), 3u);
  EXPECT_EQ(quadsOf(2), (std::vector<uint32_t>{8}));
}

TEST_F(DrawListTest, NothingJoinsACallBeforeACameraOrAClip) {
  square(a, 0, 0);
  list.beginClip(0);
  square(b, 0, 0);
  list.clipMask(false);
  square(a, 40, 0);
  list.endClip();
  square(a, 80, 0);
  list.finish();
  EXPECT_EQ(list.drawCalls(), 4u);
}

TEST_F(DrawListTest, ARollBackTakesBackWhatJoinedAnEarlierCall) {
  square(a, 0, 0);
  square(b, 20, 0);
  const DrawList::Mark mark = list.mark();
  square(a, 40, 0);
  EXPECT_EQ(list.commands()[0].count, 12u);
  list.rollBack(mark);
  square(b, 60, 0);
  list.finish();
  ASSERT_EQ(list.drawCalls(), 2u);
  EXPECT_EQ(quadsOf(0), (std::vector<uint32_t>{0}));
  EXPECT_EQ(quadsOf(1), (std::vector<uint32_t>{4, 8}));
}

}  // namespace
}  // namespace engine
