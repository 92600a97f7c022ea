/*
 * Builds small scenes of layers and clips, runs frames through the Director and reads the result
 * from its draw list, so nothing here looks at pixels. Vertices show where a layer's box lands,
 * and the order of command types shows how a clip brackets its stencil and its content. The last
 * test follows a stencil's life instead, by counting the ticks of a callback scheduled on it.
 */
#include <gtest/gtest.h>

#include "engine/render/clipping_node.h"
#include "engine/render/layer_color.h"
#include "engine/scene/layer.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using LayerAndClipTest = testing::SceneTest;
using Type = DrawList::CommandType;

TEST_F(LayerAndClipTest, LayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
  auto whole = LayerColor::create({10, 20, 30, 255});
  EXPECT_EQ(whole->contentSize(), Director::instance().visibleSize());
  auto layer = LayerColor::create({255, 0, 0, 128}, {200, 100});
  layer->setPosition(100, 100);
  layer->setScale(2);
  scene->addChild(layer);
  frames(1);
  const auto& v = Director::instance().drawList().vertices();
  ASSERT_EQ(v.size(), 4u);
  // Position is the unscaled corner, so the centre is (100 + 100, 100 + 50) = (200, 150). Doubled
  // to 400 x 200 about it, the box runs from (0, 50) to (400, 250).
  EXPECT_EQ(v[0].position, (Vec2{0, 50}));
  EXPECT_EQ(v[3].position, (Vec2{400, 250}));
  // Colours reach the vertices multiplied by their alpha: 255 * 128 / 255 = 128.
  EXPECT_EQ(v[0].color, (Color4B{128, 0, 0, 128}));
  EXPECT_EQ(Director::instance().drawList().commands().back().state.texture, nullptr);
}

TEST_F(LayerAndClipTest, APlainLayerDrawsNothingAndPlacesItsChildrenAsALayer) {
  auto layer = Layer::create();
  EXPECT_EQ(layer->contentSize(), Director::instance().visibleSize());
  layer->setContentSize({200, 100});
  layer->setPosition(100, 100);
  layer->setScale(2);
  layer->addChild(LayerColor::create({255, 255, 255, 255}, {10, 10}));
  scene->addChild(layer);
  frames(1);
  const auto& v = Director::instance().drawList().vertices();
  ASSERT_EQ(v.size(), 4u);  // the child's quad only
  // The child sits on the layer's scaled corner and doubles from 10 to 20 points.
  EXPECT_EQ(v[0].position, (Vec2{0, 50}));
  EXPECT_EQ(v[3].position, (Vec2{20, 70}));
}

TEST_F(LayerAndClipTest, ClipWrapsStencilThenContent) {
  auto stencil = LayerColor::create({255, 255, 255, 255}, {50, 50});
  auto clip = ClippingNode::create(stencil);
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  clip->addChild(LayerColor::create({0, 0, 0, 200}));
  scene->addChild(clip);
  frames(1);
  std::vector<Type> types;
  const DrawList& list = Director::instance().drawList();
  for (const auto& c : list.commands()) types.push_back(c.type);
  // The first Triangles is the stencil's shape, the second the child. The indices below rely on
  // this order: the threshold travels with ClipBegin, the inversion with ClipMask.
  EXPECT_EQ(types, (std::vector<Type>{Type::Camera, Type::ClipBegin, Type::Triangles, Type::ClipMask,
                                      Type::Triangles, Type::ClipEnd}));
  EXPECT_EQ(list.commands()[1].alphaThreshold, 0.5f);
  EXPECT_TRUE(list.commands()[3].inverted);
  EXPECT_EQ(list.vertices().size(), 8u);  // the stencil is drawn once, as the shape only
}

TEST_F(LayerAndClipTest, StencilLivesWithTheClippingNode) {
  auto stencil = Node::create();
  int ticks = 0;
  stencil->schedule("grow", [&](float) { ++ticks; });
  auto clip = ClippingNode::create(stencil);
  frames(2);
  EXPECT_EQ(ticks, 0);  // not in the scene yet
  scene->addChild(clip);
  frames(3);
  EXPECT_EQ(ticks, 3);
  clip->removeFromParent();
  frames(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(stencil->isRunning());

  // A stencil given while running enters at once; the one it replaces leaves.
  scene->addChild(clip);
  auto next = Node::create();
  clip->setStencil(next);
  EXPECT_TRUE(next->isRunning());
  EXPECT_FALSE(stencil->isRunning());
}

}  // namespace
}  // namespace engine
