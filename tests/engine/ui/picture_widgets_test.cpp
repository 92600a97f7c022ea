/*
 * Drives a button, an image view, a loading bar and a text with simulated touches and whole
 * frames, then checks the picture shown, the vertices drawn and the taps counted. The fixture
 * writes solid 40 by 20 pictures and empties the shared texture cache around each test, so the
 * expected sizes and positions follow from those numbers. Drawing is read from the Director's draw
 * list, so frames() has to run between a change and its check.
 */
#include <filesystem>
#include <vector>

#include "engine/assets/temp_assets.h"
#include "engine/input/touch_fixture.h"
#include "engine/render/label.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

class PictureWidgetsTest : public engine::testing::TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    // The cache is one shared instance and each test uses the same picture names, so a texture
    // kept from an earlier test could be taken for the file written here.
    TextureCache::instance().clear();
    for (const char* name : {"normal.png", "pressed.png", "disabled.png"})
      assets.writeSolidPng(name, 40, 20, 9, 9, 9);
  }
  void TearDown() override {
    TextureCache::instance().clear();
    TouchTest::TearDown();
  }

  engine::testing::TempAssets assets;
};

TEST_F(PictureWidgetsTest, AButtonShowsThePictureOfItsState) {
  auto button = Button::create("normal.png", "pressed.png");
  button->setPosition(400, 400);  // centred: 380..420 by 390..410
  button->setZoomOnPress(true);
  int taps = 0;
  button->onTap([&] { ++taps; });
  scene->addChild(button);
  EXPECT_EQ(button->contentSize(), (Size{40, 20}));
  // The cast to a reference throws std::bad_cast if the picture is no Sprite, so a wrong kind
  // fails the test.
  auto shown = [&] {
    return dynamic_cast<const Sprite&>(*button->shownPicture()).spriteFrame()->texture->path();
  };
  EXPECT_EQ(shown(), "normal.png");

  dispatcher().touchDown({385, 395});
  EXPECT_EQ(shown(), "pressed.png");
  EXPECT_FLOAT_EQ(button->face().scale(), 1 + Button::kDefaultZoomScale);
  dispatcher().touchMove({300, 300});  // off it: unpressed look
  EXPECT_EQ(shown(), "normal.png");
  EXPECT_FLOAT_EQ(button->face().scale(), 1);
  dispatcher().touchUp({300, 300});
  EXPECT_EQ(taps, 0);

  // Disabled without a picture of its own: dimmed and deaf.
  button->setEnabled(false);
  // Dimming stands in for a missing picture: once one is loaded, even while disabled, the face
  // turns white again and that picture shows at once.
  EXPECT_EQ(button->face().color(), Button::kDimmed);
  tap({400, 400});
  EXPECT_EQ(taps, 0);
  button->loadDisabled("disabled.png");
  EXPECT_EQ(button->face().color(), colors::kWhite);
  EXPECT_EQ(shown(), "disabled.png");
  button->setEnabled(true);
  tap({400, 400});
  EXPECT_EQ(taps, 1);

  // Given a size, it is hit over that size and stretches its pictures.
  button->setContentSize({200, 100});
  // The box is now 300..500 by 350..450, so this hits, though it lies outside the 380..420 by
  // 390..410 the button had before.
  tap({490, 440});
  EXPECT_EQ(taps, 2);
  EXPECT_FLOAT_EQ(button->shownPicture()->scaleX(), 5);
  // As nine-slices the pictures take the size instead.
  button->setNineSlice(CapInsets{4, 4, 4, 4});
  EXPECT_EQ(button->shownPicture()->contentSize(), (Size{200, 100}));
  EXPECT_FLOAT_EQ(button->shownPicture()->scaleX(), 1);
}

TEST_F(PictureWidgetsTest, AnImageViewDrawsWithItsOwnShaderWhateverItShows) {
  auto water = ShaderProgram::fromFragmentSource("water.fsh", "void main() { gl_FragColor = vec4(1.0); }");
  auto image = ImageView::create("normal.png");
  image->setPosition(400, 400);
  image->setShader(water);
  scene->addChild(image);
  // Loaded after the shader is set, to show that a new picture does not reset it.
  image->loadTexture("pressed.png");
  frames(1);
  const DrawList& list = Director::instance().drawList();
  ASSERT_EQ(list.drawCalls(), 1u);
  EXPECT_EQ(list.commands().back().state.shader, water.get());
  EXPECT_EQ(list.commands().back().state.texture->path(), "pressed.png");
  image->setShader(nullptr);
  frames(1);
  EXPECT_EQ(list.commands().back().state.shader, nullptr);
}

TEST_F(PictureWidgetsTest, ALoadingBarDrawsItsShareFromEitherEnd) {
  auto bar = LoadingBar::create("normal.png", PictureSource::File, 25);
  bar->setPosition(100, 100);  // 80..120 by 90..110
  scene->addChild(bar);
  struct Case {
    LoadingBar::Direction direction;
    float percent;
    float x0, x1, u0, u1;
  };
  // A quarter of 40 points is 10: from the left 80..90 with u 0..0.25, from the right 110..120
  // with u 0.75..1, so the picture is cut off, not squeezed. The 150 is held to 100 and draws the
  // full width.
  const Case cases[] = {
      {LoadingBar::Direction::Left, 25, 80, 90, 0, 0.25f},
      {LoadingBar::Direction::Right, 25, 110, 120, 0.75f, 1},
      {LoadingBar::Direction::Left, 150, 80, 120, 0, 1},
  };
  for (const Case& c : cases) {
    bar->setDirection(c.direction);
    bar->setPercentage(c.percent);
    frames(1);
    const auto& vertices = Director::instance().drawList().vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_FLOAT_EQ(vertices[0].position.x, c.x0);
    EXPECT_FLOAT_EQ(vertices[1].position.x, c.x1);
    EXPECT_FLOAT_EQ(vertices[0].uv.x, c.u0);
    EXPECT_FLOAT_EQ(vertices[1].uv.x, c.u1);
  }
  EXPECT_EQ(bar->percentage(), 100);
  bar->setPercentage(0);
  frames(1);
  EXPECT_TRUE(Director::instance().drawList().vertices().empty());
}

TEST_F(PictureWidgetsTest, ATextIsSizedToItsTextAndTakesTouchesThere) {
  constexpr const char* kFace = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
  if (!std::filesystem::exists(kFace)) GTEST_SKIP() << "fonts-dosis is not installed";
  auto text = Text::create(kFace, "Play", 28);
  text->setPosition(400, 400);
  text->setTouchEnabled(true);
  int taps = 0;
  text->onTap([&] { ++taps; });
  scene->addChild(text);
  Size shortSize = text->contentSize();
  EXPECT_EQ(shortSize, text->label().contentSize());
  text->setString("Play again");
  EXPECT_GT(text->contentSize().width, shortSize.width);
  EXPECT_EQ(text->label().position(), (text->contentSize() * 0.5f).toVec());

  // Measured after the longer string is set. The text is centred on x = 400, so the taps fall 2
  // points inside and 2 points outside its right edge, and only the first counts.
  float halfWidth = text->contentSize().width / 2;
  tap({400 + halfWidth - 2, 400});
  tap({400 + halfWidth + 2, 400});
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace engine::ui
