#include "engine/render/gles_backend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/asset_error.h"
#include "engine/input/dispatcher.h"
#include "engine/render/clipping_node.h"
#include "engine/render/layer_color.h"
#include "engine/render/offscreen_gl.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// The frame is a tenth of the design size, so a pixel covers 10 x 10 points.
constexpr int kFrameWidth = 80, kFrameHeight = 128;
constexpr float kPointsPerPixel = 10;

/// Real frames drawn off screen by the ES 2 backend, checked by their pixels.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { gl_ = &testing::OffscreenGl::shared(kFrameWidth, kFrameHeight); }

  void SetUp() override {
    ASSERT_EQ(gl_->error(), "");
    Director& d = Director::instance();
    d.reset();
    d.setFrameSize({kFrameWidth, kFrameHeight});
    d.setBackend(&gl_->backend());
    d.setClearColor({0, 0, 0, 1});
    scene = Scene::create();
    d.replaceScene(scene);
  }
  void TearDown() override {
    gl_->backend().resize(kFrameWidth, kFrameHeight);
    Director::instance().reset();
    Director::instance().setBackend(nullptr);
    Director::instance().setFrameSize({800, 1280});
  }

  /// Draws one frame and reads it back.
  void render() {
    Director::instance().tick(1.0f / 60);
    pixels_ = gl_->backend().readPixels(width_, height_);
  }
  /// The pixel under a design point (y up).
  Color4B at(Vec2 p) const {
    int x = std::clamp(static_cast<int>(p.x / kPointsPerPixel), 0, width_ - 1);
    int y = std::clamp(height_ - 1 - static_cast<int>(p.y / kPointsPerPixel), 0, height_ - 1);
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
  }
  static Ref<Texture> solid(int w, int h, Color4B c) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return make<Texture>("solid", w, h, std::move(rgba));
  }
  /// A white disc of radius w/2 - 2 on a clear ground.
  static Ref<Texture> disc(int w) {
    std::vector<uint8_t> rgba;
    float r = static_cast<float>(w) / 2 - 2, c = static_cast<float>(w) / 2;
    for (int y = 0; y < w; ++y) {
      for (int x = 0; x < w; ++x) {
        bool inside = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) < r;
        rgba.insert(rgba.end(), {255, 255, 255, static_cast<uint8_t>(inside ? 255 : 0)});
      }
    }
    return make<Texture>("disc", w, w, std::move(rgba));
  }
  static Ref<Sprite> spriteOf(Ref<Texture> t, Vec2 at) {
    auto s = Sprite::createWithFrame(SpriteFrame::whole(std::move(t)));
    s->setPosition(at);
    return s;
  }
  static Ref<LayerColor> rect(Color4B c, Vec2 corner, Size size) {
    auto l = LayerColor::create(c, size);
    l->setPosition(corner);
    return l;
  }
  static void expectNear(Color4B got, Color4B want, int tolerance = 2) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
  }

  Ref<Scene> scene;
  static inline testing::OffscreenGl* gl_ = nullptr;
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
};

TEST_F(RenderTest, BlendsPremultipliedOverAndAdditive) {
  scene->addChild(rect({0, 0, 255, 255}, {0, 0}, {800, 1280}));
  Ref<Texture> red = solid(100, 100, {255, 0, 0, 128});
  // Half-transparent red over blue, by the sprite's opacity and by the picture's own alpha.
  auto faded = spriteOf(solid(100, 100, {255, 0, 0, 255}), {200, 200});
  faded->setOpacity(128);
  scene->addChild(faded);
  scene->addChild(spriteOf(red, {400, 200}));
  auto glow = spriteOf(solid(100, 100, {0, 255, 0, 255}), {600, 200});
  glow->setBlend(BlendMode::Additive);
  glow->setOpacity(128);
  scene->addChild(glow);
  auto tinted = spriteOf(solid(100, 100, {255, 255, 255, 255}), {200, 600});
  tinted->setColor({255, 128, 0});
  scene->addChild(tinted);
  render();
  EXPECT_NE(red->handle(), 0u);
  EXPECT_TRUE(red->pixels().empty());  // uploaded, so no longer kept
  EXPECT_EQ(red->byteSize(), 100u * 100 * 4);
  expectNear(at({200, 200}), {128, 0, 127, 255});
  expectNear(at({400, 200}), {128, 0, 127, 255});
  expectNear(at({600, 200}), {0, 128, 255, 255});
  expectNear(at({200, 600}), {255, 128, 0, 255});
  expectNear(at({700, 1000}), {0, 0, 255, 255});
}

TEST_F(RenderTest, InvertedClipDarkensAllButTheStencilPicture) {
  scene->addChild(rect({255, 255, 255, 255}, {0, 0}, {800, 1280}));
  auto hole = spriteOf(disc(40), {400, 640});
  hole->setScale(10);  // a disc of radius 180 points
  auto clip = ClippingNode::create(hole);
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  clip->setContentSize({800, 1280});
  clip->addChild(LayerColor::create({0, 0, 0, 200}));
  scene->addChild(clip);
  render();
  expectNear(at({400, 640}), {255, 255, 255, 255});  // inside the disc: untouched
  expectNear(at({400, 640 + 150}), {255, 255, 255, 255});
  expectNear(at({400 + 150, 640 + 150}), {55, 55, 55, 255});  // inside the picture's square, outside the disc
  expectNear(at({50, 50}), {55, 55, 55, 255});
}

TEST_F(RenderTest, StencilPictureKeepsWhatPassesItsAlphaThreshold) {
  // A picture of three bands, clear, faint (alpha 64) and opaque, 200 points each.
  std::vector<uint8_t> bands{255, 255, 255, 0, 255, 255, 255, 64, 255, 255, 255, 255};
  struct Case {
    float threshold;
    bool clearKept, faintKept, opaqueKept;
  };
  for (Case c : {Case{0, false, true, true}, Case{0.2f, false, true, true}, Case{0.5f, false, false, true},
                 Case{1, false, false, true}}) {
    SCOPED_TRACE(c.threshold);
    SetUp();
    auto stencil = spriteOf(make<Texture>("bands", 3, 1, bands), {400, 640});
    stencil->setScale(200);
    auto clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(c.threshold);
    clip->addChild(rect({255, 0, 0, 255}, {0, 0}, {800, 1280}));
    scene->addChild(clip);
    render();
    auto kept = [](bool on) { return on ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 0, 255}; };
    // Away from the band edges, where filtering mixes the bands.
    expectNear(at({150, 640}), kept(c.clearKept));
    expectNear(at({400, 640}), kept(c.faintKept));
    expectNear(at({650, 640}), kept(c.opaqueKept));
    expectNear(at({400, 1000}), kept(false));  // outside the picture
  }
}

TEST_F(RenderTest, ClipsNestAndTurn) {
  // Outer: the left half. Inner, inverted: all but the bottom half of that. Red fills both.
  auto outer = ClippingNode::create(rect({255, 255, 255, 255}, {0, 0}, {400, 1280}));
  auto inner = ClippingNode::create(rect({255, 255, 255, 255}, {0, 0}, {800, 640}));
  inner->setInverted(true);
  inner->addChild(rect({255, 0, 0, 255}, {0, 0}, {800, 1280}));
  outer->addChild(inner);
  // Drawn after the inner clip ends: only the outer clip holds.
  outer->addChild(rect({0, 255, 0, 255}, {0, 0}, {800, 100}));
  scene->addChild(outer);

  // A square window turned by 45 degrees about its centre: a diamond.
  auto turned = ClippingNode::create(rect({255, 255, 255, 255}, {0, 0}, {200, 200}));
  turned->setContentSize({200, 200});
  turned->setAnchor({0.5f, 0.5f});
  turned->setPosition(600, 1000);
  turned->setRotation(45);
  turned->addChild(rect({0, 0, 255, 255}, {-200, -200}, {600, 600}));
  scene->addChild(turned);
  render();

  expectNear(at({200, 900}), {255, 0, 0, 255});  // left, top half
  expectNear(at({200, 300}), {0, 0, 0, 255});    // left, bottom half: the inverted inner cut it
  expectNear(at({200, 50}), {0, 255, 0, 255});   // after the inner clip: outer only
  expectNear(at({600, 700}), {0, 0, 0, 255});    // right half: outside the outer clip
  expectNear(at({600, 50}), {0, 0, 0, 255});

  expectNear(at({600, 1000}), {0, 0, 255, 255});        // the diamond's centre
  expectNear(at({600, 1000 + 130}), {0, 0, 255, 255});  // its top point lies 141 above
  expectNear(at({690, 1090}), {0, 0, 0, 255});          // the square's corner is cut away
}

TEST_F(RenderTest, ChildrenOfAClipOutsideTheCameraMaskAreCutAllTheSame) {
  // The clip (the left half) is in no camera's mask; its child is drawn by a second camera.
  auto byNode = ClippingNode::create(rect({255, 255, 255, 255}, {0, 0}, {400, 1280}));
  auto byLayout = ui::Layout::create();
  byLayout->setContentSize({400, 1280});
  byLayout->setClippingEnabled(true);
  for (const Ref<Node>& clip : {Ref<Node>(byNode), Ref<Node>(byLayout)}) {
    SCOPED_TRACE(clip == byNode ? "clipping node" : "layout");
    SetUp();
    auto second = Camera::createOrthographic(Director::instance().visibleSize());
    second->setFlag(2);
    scene->addCamera(second);
    clip->addChild(rect({255, 0, 0, 255}, {0, 0}, {800, 1280}));
    clip->setCameraMask(2);
    clip->setCameraMask(4, false);
    scene->addChild(clip);
    render();
    expectNear(at({200, 640}), {255, 0, 0, 255});
    expectNear(at({600, 640}), {0, 0, 0, 255});
    // The default camera draws none of it, so its pass holds no clip.
    size_t clips = 0;
    for (const auto& c : Director::instance().drawList().commands()) {
      clips += c.type == DrawList::CommandType::ClipBegin;
    }
    EXPECT_EQ(clips, 1u);
  }
}

TEST_F(RenderTest, TiltedCameraDrawsWhereItsHitsLand) {
  constexpr float kFov = 60, kEye = 1000, kTilt = 30;
  auto camera = Camera::createPerspective(kFov, 800.0f / 1280.0f, 10, 10000);
  camera->setFlag(2);
  camera->setEyeZ(kEye);
  camera->setRotationX(kTilt);
  camera->setPosition(400, 0);
  scene->addCamera(camera);

  // On the view axis: kEye * tan(tilt) beyond the eye's foot. Halfway up the upper half of the
  // view: where the ray is tilted a further atan(tan(fov/2) / 2).
  const float t = std::tan(degreesToRadians(kTilt));
  const Vec2 centre{400, kEye * t};
  const float up = std::atan(std::tan(degreesToRadians(kFov / 2)) / 2);
  const Vec2 upper{400, kEye * std::tan(degreesToRadians(kTilt) + up)};
  for (Vec2 p : {centre, upper}) {
    auto mark = rect({255, 0, 0, 255}, {p.x - 20, p.y - 20}, {40, 40});
    mark->setCameraMask(2);
    scene->addChild(mark);
  }
  render();
  expectNear(at({400, 640}), {255, 0, 0, 255});
  expectNear(at({400, 640 + 320}), {255, 0, 0, 255});
  expectNear(at({400, 640 + 160}), {0, 0, 0, 255});  // between the marks: nothing

  // A touch where the marks are drawn hits them through the same camera.
  std::optional<Vec2> hit = camera->screenToWorld({400, 640});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->x, centre.x, 0.5);
  EXPECT_NEAR(hit->y, centre.y, 0.5);
  hit = camera->screenToWorld({400, 960});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->y, upper.y, 1);
  EXPECT_NEAR(camera->worldToScreen(upper).y, 960, 0.5);
}

TEST_F(RenderTest, ANodeTurnedAboutXIsDrawnAndHitWhereTheTiltedCameraShowsIt) {
  // A camera like the world map's, and a 200 x 200 card standing on the middle of its bottom edge
  // at (400, 640), turned 60 degrees so that it leans towards the eye.
  auto camera = Camera::createPerspective(100, 800.0f / 1280.0f, 1, 1280);
  camera->setLookAt({400, 540, 400}, {400, 640, 100});
  camera->setFlag(2);
  scene->addCamera(camera);
  input::Dispatcher::instance().reset();
  auto card = ui::Layout::create();
  card->setContentSize({200, 200});
  card->setBackgroundColor({255, 0, 0});
  card->setAnchor({0.5f, 0});
  card->setPosition(400, 640);
  card->setRotationAboutX(60);
  card->setTouchEnabled(true);
  int taps = 0;
  card->onTap([&] { ++taps; });
  card->setCameraMask(2);
  scene->addChild(card);
  render();

  // Where a point of the card is on the screen, worked out apart from the engine's transforms.
  const float c = std::cos(degreesToRadians(60)), s = std::sin(degreesToRadians(60));
  const glm::mat4 viewProjection = camera->viewProjection();
  auto shown = [&](float x, float y) {
    glm::vec4 clip = viewProjection * glm::vec4(300 + x, 640 + y * c, y * s, 1);
    return Vec2{(clip.x / clip.w + 1) * 400, (clip.y / clip.w + 1) * 640};
  };
  const Vec2 middle = shown(100, 100), nearTop = shown(100, 180), beyondTop = shown(100, 230);
  expectNear(at(middle), {255, 0, 0, 255});
  expectNear(at(nearTop), {255, 0, 0, 255});
  expectNear(at(beyondTop), {0, 0, 0, 255});
  // Near its top the card hides ground beyond its flat box (y 640 to 840): a hit tested on the
  // ground plane would miss it there.
  std::optional<Vec2> ground = camera->screenToWorld(nearTop);
  ASSERT_TRUE(ground);
  EXPECT_GT(ground->y, 840);

  auto tapAt = [](Vec2 p) {
    input::Dispatcher::instance().touchDown(p);
    input::Dispatcher::instance().touchUp(p);
  };
  tapAt(beyondTop);
  EXPECT_EQ(taps, 0);
  tapAt(nearTop);
  tapAt(middle);
  EXPECT_EQ(taps, 2);
  input::Dispatcher::instance().reset();
}

TEST_F(RenderTest, AStencilTurnedAboutXCutsAsItIsSeen) {
  // Seen straight down, a 400 x 400 stencil turned 60 degrees about its bottom edge covers 400 x 200.
  auto stencil = rect({255, 255, 255, 255}, {200, 200}, {400, 400});
  stencil->setRotationAboutX(60);
  stencil->setAnchor({0.5f, 0});
  auto clip = ClippingNode::create(stencil);
  clip->addChild(rect({255, 0, 0, 255}, {0, 0}, {800, 1280}));
  scene->addChild(clip);
  render();
  expectNear(at({400, 350}), {255, 0, 0, 255});
  expectNear(at({400, 450}), {0, 0, 0, 255});
}

TEST_F(RenderTest, CustomShaderGetsTimeAndARepeatingSampler) {
  auto program = ShaderProgram::fromFragmentSource("test.fsh", R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform sampler2D u_normalMap;
uniform float u_time;
void main() {
  vec4 base = texture2D(u_texture, v_texCoord);
  vec4 extra = texture2D(u_normalMap, v_texCoord + vec2(1.0, 0.0));
  gl_FragColor = vec4(base.r, extra.g, clamp(u_time / 2.0, 0.0, 1.0), 1.0);
}
)");
  // Green on the left, black on the right; sampled one whole width along, so only a repeating
  // texture gives green on the sprite's left half.
  auto normals = make<Texture>("normals", 2, 1, std::vector<uint8_t>{0, 255, 0, 255, 0, 0, 0, 255});
  normals->setRepeat(true);
  normals->setLinearFilter(false);
  program->setTexture("u_normalMap", normals);
  auto water = spriteOf(solid(100, 100, {255, 0, 0, 255}), {400, 640});
  water->setShader(program);
  scene->addChild(water);
  for (int i = 0; i < 59; ++i) Director::instance().tick(1.0f / 60);
  render();
  const auto blue = static_cast<uint8_t>(std::min(Director::instance().time() / 2, 1.0) * 255);
  ASSERT_GT(blue, 100);
  expectNear(at({375, 640}), {255, 255, blue, 255}, 3);
  expectNear(at({425, 640}), {255, 0, blue, 255}, 3);

  auto broken = ShaderProgram::fromFragmentSource("broken.fsh", "void main() { nonsense }");
  water->setShader(broken);
  try {
    render();
    ADD_FAILURE() << "a broken shader drew";
  } catch (const AssetError& e) {
    EXPECT_EQ(e.file(), "broken.fsh");
  }
}

TEST_F(RenderTest, AViewportLeavesBlackBars) {
  GlesBackend& backend = gl_->backend();
  backend.setViewport(0, 20, kFrameWidth, kFrameHeight - 40);  // bars of 20 pixels above and below
  Director::instance().setClearColor({0, 0, 1, 1});
  scene->addChild(rect({255, 0, 0, 255}, {0, 0}, {400, 1280}));
  Director::instance().tick(1.0f / 60);
  int w = 0, h = 0;
  std::vector<uint8_t> inside = backend.readPixels(w, h);
  EXPECT_EQ(w, kFrameWidth);
  EXPECT_EQ(h, kFrameHeight - 40);
  EXPECT_EQ(inside[0], 255);  // top-left of the picture: the red left half, squeezed into the area
  EXPECT_EQ(inside[(static_cast<size_t>(w) - 1) * 4 + 2], 255);  // top right: the clear colour

  backend.resize(kFrameWidth, kFrameHeight);  // the whole framebuffer again
  pixels_ = backend.readPixels(width_, height_);
  expectNear(at({200, 1275}), {0, 0, 0, 255});  // the bar
  expectNear(at({200, 1000}), {255, 0, 0, 255});
  expectNear(at({600, 5}), {0, 0, 0, 255});
}

}  // namespace
}  // namespace engine
