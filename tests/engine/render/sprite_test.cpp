/*
 * Loads a small sprite sheet from temporary assets, makes sprites from its frames and checks the
 * vertices, texture coordinates and draw calls they give. Frames come from one shared cache and
 * textures from another, while drawing goes through the scene and the Director's draw list. Both
 * caches outlive a test, so the fixture empties them before and after each one. Tests that need
 * the sheet load it themselves, since the fixture only writes the files.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_error.h"
#include "engine/assets/temp_assets.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "support/scene_test.h"

namespace engine {
namespace {

// Three kinds of frame on one 40 x 40 picture: a plain one, one trimmed from a larger original
// with an offset, and one stored turned. The texture name is relative to the sheet's own folder,
// so it resolves to ui/sheet.png.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>sheet.png</string>
  <key>frames</key><dict>
    <key>plain.png</key><dict>
      <key>x</key><integer>0</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>20</integer><key>height</key><integer>10</integer>
    </dict>
    <key>trimmed.png</key><dict>
      <key>x</key><integer>20</integer><key>y</key><integer>0</integer>
      <key>width</key><integer>10</integer><key>height</key><integer>10</integer>
      <key>offsetX</key><real>3</real><key>offsetY</key><real>-2</real>
      <key>originalWidth</key><integer>30</integer><key>originalHeight</key><integer>20</integer>
    </dict>
    <key>turned.png</key><dict>
      <key>x</key><integer>0</integer><key>y</key><integer>10</integer>
      <key>width</key><integer>10</integer><key>height</key><integer>30</integer>
      <key>rotated</key><true/>
    </dict>
  </dict>
</dict></plist>)";

class SpriteTest : public testing::SceneTest {
 protected:
  // The base set-up runs first and the base tear-down last, so the caches are emptied while the
  // scene environment is in place.
  void SetUp() override {
    SceneTest::SetUp();
    assets.writeSolidPng("ui/sheet.png", 40, 40, 255, 255, 255);
    assets.write("ui/sheet.plist", kSheet);
    frames_.clear();
    TextureCache::instance().clear();
  }
  void TearDown() override {
    frames_.clear();
    TextureCache::instance().clear();
    SceneTest::TearDown();
  }
  /// The quads the scene draws now.
  const DrawList& draw() {
    // Runs a whole frame, and the list returned is the Director's own: the next call refills it,
    // so copy out what must outlast another draw.
    frames(1);
    return Director::instance().drawList();
  }

  testing::TempAssets assets;
  SpriteFrameCache& frames_ = SpriteFrameCache::instance();
};

TEST_F(SpriteTest, SheetFramesAreFoundByName) {
  frames_.addSpriteFrames("ui/sheet.plist");
  ASSERT_TRUE(frames_.hasSheet("ui/sheet.plist"));
  Ref<SpriteFrame> trimmed = frames_.frame("trimmed.png");
  ASSERT_TRUE(trimmed);
  EXPECT_EQ(trimmed->rect, (Rect{{20, 0}, {10, 10}}));
  EXPECT_EQ(trimmed->offset, (Vec2{3, -2}));
  EXPECT_EQ(trimmed->originalSize, (Size{30, 20}));
  // The frame holds the very texture the cache knows under its resolved path, not a second copy.
  EXPECT_EQ(trimmed->texture, TextureCache::instance().find("ui/sheet.png"));
  // A rotated frame shows turned back: 30 wide, 10 tall.
  EXPECT_EQ(frames_.frame("turned.png")->originalSize, (Size{30, 10}));
  EXPECT_FALSE(frames_.frame("nothing.png"));
}

TEST_F(SpriteTest, RemovingASheetNeverHarmsItsSprites) {
  frames_.addSpriteFrames("ui/sheet.plist");
  auto sprite = Sprite::createWithFrameName("plain.png");
  scene->addChild(sprite);
  // The sprite must keep its frame, and through it the texture, alive by itself: after these three
  // calls neither cache can supply them. Creating another sprite by the same name therefore
  // throws, while the existing one still draws.
  frames_.removeSpriteFrames("ui/sheet.plist");
  TextureCache::instance().removeUnused();
  TextureCache::instance().clear();
  EXPECT_FALSE(frames_.frame("plain.png"));
  EXPECT_EQ(draw().drawCalls(), 1u);
  EXPECT_EQ(sprite->spriteFrame()->texture->width(), 40);
  EXPECT_THROW(Sprite::createWithFrameName("plain.png"), AssetError);
}

TEST_F(SpriteTest, MalformedSheetsNameTheSheetAndAddNothing) {
  // Each text breaks one rule. In the case outside its texture, x 30 + width 20 = 50 passes the
  // sheet's width of 40.
  const std::pair<const char*, std::string> cases[] = {
      {"no frames", "<plist><dict><key>texture</key><string>sheet.png</string></dict></plist>"},
      {"no texture", "<plist><dict><key>frames</key><dict/></dict></plist>"},
      {"missing width",
       "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict><key>a</key><dict>"
       "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
       "<key>height</key><integer>4</integer></dict></dict></dict></plist>"},
      {"outside its texture",
       "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict><key>a</key><dict>"
       "<key>x</key><integer>30</integer><key>y</key><integer>0</integer><key>width</key><integer>20</"
       "integer>"
       "<key>height</key><integer>4</integer></dict></dict></dict></plist>"},
      {"not a plist", "{frames}"},
  };
  for (const auto& [what, text] : cases) {
    assets.write("ui/bad.plist", text);
    try {
      frames_.addSpriteFrames("ui/bad.plist");
      ADD_FAILURE() << what;
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file(), "ui/bad.plist") << what;
    }
    EXPECT_FALSE(frames_.hasSheet("ui/bad.plist")) << what;
  }
  // Here the sheet itself is well formed and its picture is absent, so the error names the
  // picture, with its folder, instead of the sheet.
  assets.write("ui/lost.plist",
               "<plist><dict><key>texture</key><string>lost.png</string>"
               "<key>frames</key><dict/></dict></plist>");
  try {
    frames_.addSpriteFrames("ui/lost.plist");
    ADD_FAILURE();
  } catch (const AssetError& e) {
    EXPECT_EQ(e.file(), "ui/lost.png");
  }
  // Checked after all the failures together, so a frame left behind by any one of them would show
  // here.
  EXPECT_EQ(frames_.frameCount(), 0u);
}

TEST_F(SpriteTest, CreateTakesAFileOrAFrame) {
  assets.writeSolidPng("pic.png", 6, 4, 0, 0, 0);
  frames_.addSpriteFrames("ui/sheet.plist");
  EXPECT_EQ(Sprite::create("pic.png")->contentSize(), (Size{6, 4}));
  EXPECT_EQ(Sprite::create("plain.png")->contentSize(), (Size{20, 10}));
  EXPECT_THROW(Sprite::create("neither.png"), AssetError);
  auto empty = Sprite::createEmpty();
  scene->addChild(empty);
  // A sprite without a frame may stay in the scene; it adds no geometry.
  EXPECT_EQ(draw().drawCalls(), 0u);
}

/// Corners and texture coordinates of a sprite's quad, drawn alone at a known place.
struct DrawnQuad {
  // Corner order is bottom left, bottom right, top left, top right; index 0 and index 3 are thus
  // enough to fix an upright box.
  Vec2 pos[4];
  Vec2 uv[4];
};

class QuadTest : public SpriteTest {
 protected:
  DrawnQuad quadOf(const Ref<Sprite>& sprite) {
    // Clearing the scene makes the sprite's corners the first four vertices. The checked at()
    // below throws if the sprite drew nothing, for instance because it was culled, and the values
    // are copied so that they survive the next frame.
    scene->removeAllChildren();
    scene->addChild(sprite);
    const DrawList& list = draw();
    DrawnQuad q;
    for (int i = 0; i < 4; ++i) {
      q.pos[i] = list.vertices().at(static_cast<size_t>(i)).position;
      q.uv[i] = list.vertices().at(static_cast<size_t>(i)).uv;
    }
    return q;
  }
};

TEST_F(QuadTest, TrimmedFramesSitByTheirOffset) {
  frames_.addSpriteFrames("ui/sheet.plist");
  auto s = Sprite::createWithFrameName("trimmed.png");
  s->setPosition(100, 200);  // its centre
  EXPECT_EQ(s->contentSize(), (Size{30, 20}));
  DrawnQuad q = quadOf(s);
  // Original box (85..115, 190..210); the 10x10 picture is centred, then moved by (3, -2).
  EXPECT_EQ(q.pos[0], (Vec2{98, 193}));
  // Centred, the picture spans 95 to 105 by 195 to 205; the offset shifts that to 98 to 108 by 193
  // to 203.
  EXPECT_EQ(q.pos[3], (Vec2{108, 203}));
  EXPECT_EQ(q.uv[0], (Vec2{0.5f, 0.25f}));  // bottom left: u 20/40, v 10/40
  EXPECT_EQ(q.uv[3], (Vec2{0.75f, 0.0f}));  // top right

  s->setFlippedX(true);
  q = quadOf(s);
  // The offset's x turns from 3 to -3, so the left edge is 95 - 3 = 92, and u starts from the
  // region's right edge, 30/40.
  EXPECT_EQ(q.pos[0], (Vec2{92, 193}));  // the placement mirrors too
  EXPECT_EQ(q.uv[0], (Vec2{0.75f, 0.25f}));
  s->setFlippedX(false);
  s->setFlippedY(true);
  q = quadOf(s);
  // Likewise the offset's y turns from -2 to 2: 195 + 2 = 197.
  EXPECT_EQ(q.pos[0], (Vec2{98, 197}));
  EXPECT_EQ(q.uv[0], (Vec2{0.5f, 0.0f}));
}

TEST_F(QuadTest, RotatedFramesTurnBack) {
  frames_.addSpriteFrames("ui/sheet.plist");
  auto s = Sprite::createWithFrameName("turned.png");
  // Half of the upright 30 x 10 size, which puts the bottom-left corner on the origin.
  s->setPosition(15, 5);
  DrawnQuad q = quadOf(s);
  EXPECT_EQ(q.pos[0], (Vec2{0, 0}));
  EXPECT_EQ(q.pos[3], (Vec2{30, 10}));
  // Stored turned a quarter anticlockwise in (0,10)-(10,40): the picture's top edge runs up the
  // left side, so its top-left corner is the region's bottom-left.
  EXPECT_EQ(q.uv[2], (Vec2{0.0f, 1.0f}));    // top left
  EXPECT_EQ(q.uv[3], (Vec2{0.0f, 0.25f}));   // top right
  EXPECT_EQ(q.uv[0], (Vec2{0.25f, 1.0f}));   // bottom left
  EXPECT_EQ(q.uv[1], (Vec2{0.25f, 0.25f}));  // bottom right
}

TEST_F(QuadTest, TintAndOpacityArePremultiplied) {
  frames_.addSpriteFrames("ui/sheet.plist");
  auto s = Sprite::createWithFrameName("plain.png");
  s->setColor({255, 128, 0});
  s->setOpacity(128);
  scene->addChild(s);
  const Vertex& v = draw().vertices().at(0);
  // The tint is scaled by the opacity as well: 128 * 128 / 255 is about 64, and red 255 becomes
  // 128.
  EXPECT_EQ(v.color, (Color4B{128, 64, 0, 128}));
}

TEST_F(QuadTest, RotationAndScaleTurnAboutTheCentre) {
  frames_.addSpriteFrames("ui/sheet.plist");
  auto s = Sprite::createWithFrameName("plain.png");  // 20 x 10
  s->setPosition(50, 50);
  s->setRotation(90);  // clockwise
  s->setScale(2);
  DrawnQuad q = quadOf(s);
  // Scaled, the corner lies (-20, -10) from the centre. A clockwise quarter turn takes (x, y) to
  // (y, -x), giving (-10, 20) and so (40, 70).
  EXPECT_NEAR(q.pos[0].x, 40, 1e-4);  // bottom left goes to the top left
  EXPECT_NEAR(q.pos[0].y, 70, 1e-4);
  EXPECT_NEAR(q.pos[3].x, 60, 1e-4);
  EXPECT_NEAR(q.pos[3].y, 30, 1e-4);
}

TEST_F(SpriteTest, BatchesByStateAndCullsOutside) {
  frames_.addSpriteFrames("ui/sheet.plist");
  auto add = [&](const char* frame, Vec2 at) {
    auto s = Sprite::createWithFrameName(frame);
    s->setPosition(at);
    scene->addChild(s);
    return s;
  };
  add("plain.png", {100, 100});
  add("trimmed.png", {200, 100});
  add("turned.png", {300, 100});
  EXPECT_EQ(draw().drawCalls(), 1u);  // one sheet, one call
  EXPECT_EQ(draw().vertices().size(), 12u);

  // A different blend mode and a different shader each break the batch even though the sheet is
  // the same, which makes three calls out of one.
  auto glow = add("plain.png", {400, 100});
  glow->setBlend(BlendMode::Additive);
  auto water = add("plain.png", {500, 100});
  water->setShader(ShaderProgram::fromFragmentSource("water", "void main() { gl_FragColor = vec4(1.0); }"));
  EXPECT_EQ(draw().drawCalls(), 3u);

  add("plain.png", {-100, 100});  // off the left edge
  add("plain.png", {400, 2000});  // above the top
  // Five visible quads of four vertices. The two sprites outside the view are dropped before they
  // reach the list; otherwise there would be 28.
  EXPECT_EQ(draw().vertices().size(), 20u);
}

}  // namespace
}  // namespace engine
