#include <gtest/gtest.h>

#include "engine/render/draw_node.h"
#include "engine/render/nine_slice.h"
#include "engine/render/progress_bar.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Ref<SpriteFrame> frame(float width, float height) {
  auto texture = make<Texture>("panel.png", static_cast<int>(width), static_cast<int>(height),
                               std::vector<uint8_t>(static_cast<size_t>(width * height * 4)));
  return SpriteFrame::whole(texture);
}

/// Draws one node with an identity world transform and returns the list.
DrawList drawn(Node& node) {
  DrawList list;
  RenderContext context(list);
  node.draw(context, Affine::identity());
  return list;
}

/// The area covered by a list's triangles, in square points.
float area(const DrawList& list) {
  float sum = 0;
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    sum += std::abs((b - a).cross(c - a)) / 2;
  }
  return sum;
}

TEST(NineSliceTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
  auto slice = NineSlice::createWithFrame(frame(60, 60), {20, 20, 20, 20});
  EXPECT_EQ(slice->contentSize(), (Size{60, 60}));
  slice->setContentSize({300, 500});
  DrawList list = drawn(*slice);
  ASSERT_EQ(list.vertices().size(), 36u);  // nine quads
  ASSERT_EQ(list.drawCalls(), 1u);
  auto quad = [&](int i) {
    const Vertex* q = &list.vertices()[4 * static_cast<size_t>(i)];
    return std::pair{
        Rect{q[0].position, {q[3].position.x - q[0].position.x, q[3].position.y - q[0].position.y}},
        Rect{{q[2].uv.x, q[2].uv.y}, {q[1].uv.x - q[2].uv.x, q[1].uv.y - q[2].uv.y}}};
  };
  // Bottom-left corner and top-right corner: 20 x 20 points showing a third of the picture each way.
  EXPECT_EQ(quad(0).first, (Rect{{0, 0}, {20, 20}}));
  EXPECT_EQ(quad(8).first, (Rect{{280, 480}, {20, 20}}));
  EXPECT_NEAR(quad(0).second.size.width, 1.0f / 3, 1e-6);
  EXPECT_NEAR(quad(8).second.origin.y, 0, 1e-6);           // the top of the picture is its first row
  EXPECT_EQ(quad(4).first, (Rect{{20, 20}, {260, 460}}));  // the middle takes the rest

  // Smaller than both caps: the caps share what there is.
  slice->setContentSize({20, 60});
  DrawList small = drawn(*slice);
  EXPECT_EQ(small.vertices().size(), 24u);  // the middle column is gone
  EXPECT_FLOAT_EQ(small.vertices()[1].position.x, 10);
}

TEST(ProgressBarTest, RadialSweepsClockwiseFromTwelve) {
  auto bar = ProgressBar::createWithFrame(frame(100, 100), ProgressBar::Type::Radial);
  EXPECT_EQ(bar->anchor(), (Vec2{0.5f, 0.5f}));
  bar->setPercentage(0);
  EXPECT_EQ(drawn(*bar).indices().size(), 0u);

  bar->setPercentage(25);
  DrawList quarter = drawn(*bar);
  EXPECT_NEAR(area(quarter), 2500, 0.5);  // the top-right quarter
  for (const Vertex& v : quarter.vertices()) {
    EXPECT_GE(v.position.x, 50 - 1e-3);
    EXPECT_GE(v.position.y, 50 - 1e-3);
  }
  bar->setReverseDirection(true);
  DrawList mirrored = drawn(*bar);
  EXPECT_NEAR(area(mirrored), 2500, 0.5);
  for (const Vertex& v : mirrored.vertices()) EXPECT_LE(v.position.x, 50 + 1e-3);  // top-left instead

  bar->setReverseDirection(false);
  bar->setPercentage(62.5f);  // to half past seven: the right half and the bottom-left eighth
  EXPECT_NEAR(area(drawn(*bar)), 6250, 0.5);
  bar->setPercentage(140);
  EXPECT_EQ(bar->percentage(), 100);
  DrawList full = drawn(*bar);
  EXPECT_NEAR(area(full), 10000, 0.5);
  EXPECT_EQ(full.drawCalls(), 1u);
}

TEST(ProgressBarTest, BarGrowsFromItsMidpointAlongItsRate) {
  auto bar = ProgressBar::createWithFrame(frame(200, 20));
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(25);
  DrawList list = drawn(*bar);
  ASSERT_EQ(list.vertices().size(), 4u);
  EXPECT_EQ(list.vertices()[0].position, (Vec2{0, 0}));
  EXPECT_EQ(list.vertices()[3].position, (Vec2{50, 20}));
  EXPECT_FLOAT_EQ(list.vertices()[3].uv.x, 0.25f);  // shows the left quarter of the picture, not squeezed
  bar->setMidpoint({0.5f, 0.5f});
  EXPECT_EQ(drawn(*bar).vertices()[0].position, (Vec2{75, 0}));

  // The same picture packed turned a quarter anticlockwise: its left end is at the stored bottom.
  auto turned = frame(20, 200);
  turned->rotated = true;
  turned->originalSize = {200, 20};
  bar->setSpriteFrame(turned);
  bar->setMidpoint({0, 0.5f});
  DrawList rotated = drawn(*bar);
  EXPECT_EQ(rotated.vertices()[3].position, (Vec2{50, 20}));
  EXPECT_FLOAT_EQ(rotated.vertices()[3].uv.x, 0);
  EXPECT_FLOAT_EQ(rotated.vertices()[3].uv.y, 0.75f);
}

TEST(DrawNodeTest, ShapesCoverTheirAreaInOneBatch) {
  auto shapes = DrawNode::create();
  const Vec2 band[4] = {{10, 0}, {90, 0}, {90, 100}, {10, 100}};
  shapes->drawSolidPolygon(band, {1, 1, 1, 1});
  EXPECT_NEAR(area(drawn(*shapes)), 8000, 0.5);
  shapes->clear();
  shapes->drawPolygon(band, {0, 0, 0, 0}, 2, {1, 1, 1, 1});  // border only, 2 wide across each edge
  EXPECT_NEAR(area(drawn(*shapes)), 82 * 102 - 78 * 98, 1);
  shapes->clear();
  shapes->drawSegment({0, 0}, {100, 0}, 5, {1, 0, 0, 0.5f});
  shapes->drawDot({50, 50}, 10, {0, 1, 0, 1});
  DrawList list = drawn(*shapes);
  EXPECT_EQ(list.drawCalls(), 1u);
  EXPECT_NEAR(area(list), 1000 + kPi * 25 + kPi * 100, 8);
  // Colours are premultiplied: half-transparent red is (128, 0, 0, 128).
  EXPECT_EQ(list.vertices()[0].color, (Color4B{128, 0, 0, 128}));
}

}  // namespace
}  // namespace engine
