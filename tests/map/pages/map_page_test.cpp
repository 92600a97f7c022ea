/*
 * Builds map pages from one small layout and checks what the build makes of it: tags, tilt, draw
 * order, the lift on tall screens and the answer to a tap. The fixture writes that layout under
 * each page's file name, puts its folder first among the asset roots, fills the pool of level
 * buttons and sets up a scene to hold the pages. A build takes one half of the shared pool and
 * flips Levels::levelArrOther, so tests find a page's buttons by the flag as it stands after the
 * build. With only two halves, a third page takes the buttons of the first.
 */
#include "core/map/pages/map_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/entry/start_layer.h"
#include "core/map/buttons/levels_button.h"
#include "core/map/pages/page_positions.h"
#include "core/map/pages/page_table.h"
#include "engine/animation/layout.h"
#include "engine/assets/files.h"
#include "engine/input/dispatcher.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "level/support/level_test.h"
#include "support/scratch_folder.h"

namespace quintaro::testing {
namespace {

using map::Levels;
using map::MapPage;

/// A page layout with one of every kind of child the pages look for, under every page's file.
constexpr std::string_view kPageLayout = R"({"length": 60, "root": {"children": [
  {"name": "bg", "children": [{"name": "ground", "type": "sprite", "picture": "star.png"}]},
  {"name": "yun1", "type": "sprite", "picture": "star.png", "position": [100, 3000]},
  {"name": "yun2", "type": "sprite", "picture": "star.png", "position": [300, 3100]},
  {"name": "yun3", "type": "sprite", "picture": "star.png", "position": [500, 3200]},
  {"name": "yun4", "type": "sprite", "picture": "star.png", "position": [700, 3300]},
  {"name": "thing-1", "type": "sprite", "picture": "star.png", "position": [200, 400]},
  {"name": "Sprite_3", "type": "sprite", "picture": "star.png", "position": [200, 500]},
  {"name": "Sprite_0_-1", "type": "sprite", "picture": "star.png", "position": [250, 600]},
  {"name": "Cloud_19", "type": "sprite", "picture": "star.png", "position": [300, 900]},
  {"name": "daoju23", "type": "sprite", "picture": "star.png", "position": [320, 700]},
  {"name": "shui_1", "type": "sprite", "picture": "star.png", "position": [400, 1500]},
  {"name": "shui_2", "type": "sprite", "picture": "star.png", "position": [400, 1900]},
  {"name": "shui1", "type": "sprite", "picture": "star.png", "position": [400, 1500]}
]}})";

// The scene is three deep: screen_, a plain node in the scroll view's place, and container_, which
// holds the pages. A page's background becomes the container's child, so clearing a page away
// takes two removals, the page and its background.
class MapPageTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    std::filesystem::create_directories(scratch_ / "CSBs");
    // Pages may name the same file; opening the stream again empties it first, so the file holds
    // the layout once.
    for (int page = 1; page <= map::kPageCount; ++page) {
      std::ofstream(scratch_ / std::string(map::pageInfo(page).layout)) << kPageLayout;
    }
    // Page 4 lays seaLand.png over its background, so the folder needs a picture of that name too.
    // value() throws if the star is not found.
    std::filesystem::copy_file(engine::files::resolve("star.png").value(), scratch_ / "seaLand.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> roots = engine::files::roots();
    // The folder goes in front so that its layouts are found before the real ones of the same
    // name. A layout loaded earlier could still come from the cache, hence the clearCache below.
    roots.insert(roots.begin(), scratch_.string());
    engine::files::setRoots(roots);
    engine::layouts::clearCache();

    for (auto& button : Levels::levelsArr) button = map::LevelsButton::create();
    // With the flag down, the first build takes the lower half, 0 to kHalf - 1, and raises it; the
    // second takes the upper half and lowers it again.
    Levels::levelArrOther = false;
    screen_ = engine::Scene::create();
    auto scrollView = engine::Node::create();
    container_ = engine::Node::create();
    screen_->addChild(scrollView);
    scrollView->addChild(container_);
    Levels::scoNode = container_;
    engine::Director::instance().replaceScene(screen_);
    frames(1);
  }
  void TearDown() override {
    // The buttons and scoNode are statics that outlive the fixture; unless they are let go here,
    // nodes of this test would carry over into the next.
    for (auto& button : Levels::levelsArr) button = nullptr;
    Levels::scoNode.reset();
    LevelTest::TearDown();
  }

  // Meant for pages 1 to 10, as createMapPage gives null for 0 and 11. No frame is run, so a test
  // that needs one has to run it itself.
  engine::Ref<MapPage> show(int page) {
    auto built = map::createMapPage(page);
    container_->addChild(built);
    return built;
  }

  testing_support::ScratchFolder scratch_{"map-pages"};
  engine::Ref<engine::Scene> screen_;
  engine::Ref<engine::Node> container_;
};

// The tags follow from the page number: 990 + page for the page, 980 + page for its background,
// ten times the page's tag for the root, and the root's tag plus 1 to 4 for the clouds. Page 9
// gives 999, 989, 9990 and 9991 to 9994, and its first level is 8 * 40 + 1 = 321.
TEST_F(MapPageTest, APageIsFoundByItsTagsAndItsBackgroundMovesIntoTheContainer) {
  struct Case {
    int page, pageTag, backgroundTag, rootTag, clouds, firstLevel;
  };
  for (Case c :
       {Case{1, 991, 981, 9910, 2, 1}, Case{9, 999, 989, 9990, 4, 321}, Case{10, 1000, 990, 10000, 4, 361}}) {
    SCOPED_TRACE(c.page);
    auto page = show(c.page);
    EXPECT_EQ(page->tag(), c.pageTag);
    EXPECT_EQ(container_->childByTag(c.backgroundTag).get(), page->background());
    EXPECT_EQ(page->background()->localZOrder(), map::pageInfo(c.page).backgroundZ);
    auto root = page->childByTag(c.rootTag);
    ASSERT_NE(root, nullptr);
    // The layout holds four clouds whatever the page, but page 1 tags only two, so 9913 and 9914
    // must find nothing. Tagged clouds start fully transparent.
    for (int cloud = 1; cloud <= 4; ++cloud) {
      auto node = root->childByTag(c.rootTag + cloud);
      EXPECT_EQ(node != nullptr, cloud <= c.clouds) << cloud;
      if (node) {
        EXPECT_EQ(node->opacity(), 0);
      }
    }
    // Its buttons stand at the page's road points, lifted, sorted by the points' height.
    auto points = map::pageLevelPositions(c.page);
    float lift = map::pageInfo(c.page).buttonLift;
    // Page 1 takes the lower half and leaves the flag up, so half is 0; page 9 takes the upper
    // half and leaves it down, so half is kHalf; page 10 is back at 0.
    int half = Levels::levelArrOther ? 0 : Levels::kHalf;  // the build flipped it
    for (int k : {0, 17, 39}) {
      const auto& button = Levels::levelsArr[half + k];
      EXPECT_EQ(button->parent(), root.get());
      EXPECT_EQ(button->level(), c.firstLevel + k);
      EXPECT_FLOAT_EQ(button->positionX(), points[k].x);
      EXPECT_FLOAT_EQ(button->positionY(), points[k].y + lift);
      // The order comes from the road point before the lift, and a lower button gets the higher
      // order. Page 1's first point, y 179.49, gives 999820; its last, y 3108.45, gives 996891.
      EXPECT_EQ(button->localZOrder(), static_cast<int>(1000000 - points[k].y));
      EXPECT_FLOAT_EQ(button->rotationAboutX(), 20);
    }
    page->removeFromParent();
    page->background()->removeFromParent();
  }
  EXPECT_EQ(map::createMapPage(0), nullptr);
  EXPECT_EQ(map::createMapPage(11), nullptr);
}

TEST_F(MapPageTest, PagesNineAndTenWearTheLayoutsAndRoadsOfPagesTwoAndThree) {
  EXPECT_EQ(map::pageInfo(9).layout, "CSBs/Map2.csb");
  EXPECT_EQ(map::pageInfo(10).layout, "CSBs/Map3.csb");
  auto two = map::pageLevelPositions(2);
  auto nine = map::pageLevelPositions(9);
  // std::equal runs for the length of two, so nine must have at least as many points. The
  // comparison is exact because the roads must be identical, not just close.
  EXPECT_TRUE(std::equal(two.begin(), two.end(), nine.begin(),
                         [](auto a, auto b) { return a.x == b.x && a.y == b.y; }));
  // The ends of every road are the given first and last buttons, and all lie on the page.
  const std::pair<engine::Vec2, engine::Vec2> ends[] = {
      {{326.81f, 179.49f}, {570.95f, 3108.45f}}, {{473.47f, 173.51f}, {308.05f, 3229.79f}},
      {{446.03f, 295.98f}, {245.69f, 3389.89f}}, {{462.29f, 300.44f}, {81.72f, 3334.79f}},
      {{422.99f, 251.49f}, {559.53f, 3405.88f}}, {{270.58f, 249.08f}, {415.89f, 3344.97f}},
      {{366.69f, 376.84f}, {300.89f, 3444.97f}}, {{562.16f, 248.90f}, {449.05f, 3248.51f}},
  };
  // ends has eight rows, looked up by page - 1, so kArtPages may not grow past 8 without new rows.
  for (int page = 1; page <= map::kArtPages; ++page) {
    auto points = map::pageLevelPositions(page);
    EXPECT_FLOAT_EQ(points.front().x, ends[page - 1].first.x) << page;
    EXPECT_FLOAT_EQ(points.front().y, ends[page - 1].first.y) << page;
    EXPECT_FLOAT_EQ(points.back().x, ends[page - 1].second.x) << page;
    EXPECT_FLOAT_EQ(points.back().y, ends[page - 1].second.y) << page;
    // The first button must be the lowest of its page, so the loop starts at the second point and
    // measures each against it.
    for (size_t k = 1; k < points.size(); ++k) {
      EXPECT_GT(points[k].y, points[0].y) << page << " " << k;
      EXPECT_GE(points[k].x, 64) << page << " " << k;
      EXPECT_LE(points[k].x, 710) << page << " " << k;
    }
  }
}

// The nodes come from the same layout on both pages, so their names and the page number decide how
// they are treated. Sprite_3 stands at y 500, tilts by 20 and gets the order 999500; Sprite_0_-1
// stays flat, and its y of 600 is not taken off the 1000000.
TEST_F(MapPageTest, StandingThingsTiltTowardsTheCameraAndFlatOnesStayFlat) {
  auto page = show(6);
  auto* root = page->layoutRoot();
  auto standing = root->childByName("Sprite_3");
  EXPECT_FLOAT_EQ(standing->rotationAboutX(), 20);
  EXPECT_EQ(standing->cameraMask(), 2);
  EXPECT_EQ(standing->localZOrder(), 1000000 - 500);
  auto flat = root->childByName("Sprite_0_-1");
  EXPECT_FLOAT_EQ(flat->rotationAboutX(), 0);
  EXPECT_EQ(flat->cameraMask(), 2);
  EXPECT_EQ(flat->localZOrder(), 1000000);
  // Page 6's water is "shui1"; the other names are not its own.
  EXPECT_NE(std::dynamic_pointer_cast<engine::Sprite>(root->childByName("shui1"))->shader(), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<engine::Sprite>(root->childByName("shui_1"))->shader(), nullptr);

  // Page 6 is still in the container; that works because page 1 gets the other half of the pool.
  auto first = show(1);
  auto prop = first->layoutRoot()->childByTag(1023);
  ASSERT_NE(prop, nullptr);
  EXPECT_FLOAT_EQ(prop->rotationAboutX(), 20);
  EXPECT_EQ(prop->children().size(), 1u) << "the pet on prop 23";
  auto shadow = first->layoutRoot()->childByTag(123);
  ASSERT_NE(shadow, nullptr);
  EXPECT_FLOAT_EQ(shadow->scale(), 0.4f);
  EXPECT_FLOAT_EQ(first->layoutRoot()->childByName("thing-1")->rotationAboutX(), 20);
  EXPECT_EQ(first->layoutRoot()->childByName("Cloud_19")->localZOrder(), 0) << "not a page-1 decoration";
}

// During a slide two pages are on the map at once, so the second build must leave the first one's
// buttons alone. Two flips bring the flag back to false, and a third build would take page a's
// half.
TEST_F(MapPageTest, TwoPagesBuiltInARowNeverShareButtons) {
  auto a = show(2);
  auto b = show(3);
  for (int k = 0; k < Levels::kHalf; ++k) {
    EXPECT_EQ(Levels::levelsArr[k]->parent(), a->layoutRoot());
    EXPECT_EQ(Levels::levelsArr[Levels::kHalf + k]->parent(), b->layoutRoot());
  }
  EXPECT_FALSE(Levels::levelArrOther);
}

TEST_F(MapPageTest, OnTallScreensTheFirstFourPagesAndTheirTwinsLiftTheirRoot) {
  // The size must be set before the pages are built, since positions are read straight after the
  // build with no frame in between.
  engine::Director::instance().setFrameSize({800, 1600});
  for (int page = 1; page <= map::kPageCount; ++page) {
    auto built = show(page);
    bool lifts = page <= 4 || page >= 9;
    EXPECT_FLOAT_EQ(built->layoutRoot()->positionY(), lifts ? 160 : 0) << page;
    EXPECT_FLOAT_EQ(built->background()->positionY(), 0) << page;
    EXPECT_FLOAT_EQ(built->positionX(), 400) << page;
    built->removeFromParent();
    built->background()->removeFromParent();
  }
}

TEST_F(MapPageTest, ATapOnAWonLevelOpensItsPreLevelPopupOnTheMapAndOnAnyOtherOnlyPresses) {
  // The level is 1 + button. With 5 levels won, button 2 is level 3, already won, and opens its
  // popup; button 5 is level 6, the next to play, and only shows the press.
  struct Case {
    int highest;  // -1: none stored
    int button;
    bool opens;
  };
  // Level 1 with nothing won opens from the map's own current-level handler, not from its page.
  for (Case c : {Case{-1, 0, false}, Case{5, 2, true}, Case{5, 5, false}}) {
    SCOPED_TRACE(c.button);
    // The store carries over from case to case, so the key is erased first; -1 then leaves it
    // missing instead of storing a number.
    engine::Store::current().erase("CURR_LEVEL");
    if (c.highest >= 0) engine::Store::current().setInt("CURR_LEVEL", c.highest);
    auto page = show(1);
    page->setPosition(0, 0);  // on the screen of the test, which has no scroll view to move it
    frames(1);
    // The build took the half that the flag named before it flipped.
    auto& button = *Levels::levelsArr[Levels::levelArrOther ? c.button : Levels::kHalf + c.button];
    // Seen flat and through the default camera, so that the finger finds it where the test puts it.
    button.setRotationAboutX(0);
    button.setCameraMask(1);
    engine::ui::Button& face = *button.faceButton();
    // Worked out only after the page was moved and the button flattened, since both change where
    // the middle of the face lies.
    engine::Vec2 at = face.toWorld({face.contentSize().width / 2, face.contentSize().height / 2});
    engine::input::Dispatcher::instance().touchDown(at);
    frames(1);
    EXPECT_TRUE(face.isHighlighted()) << "pressed";
    engine::input::Dispatcher::instance().touchUp(at);
    frames(30);
    auto popup = std::dynamic_pointer_cast<StartLayer>(screen_->childByTag(StartLayer::kMapTag));
    EXPECT_EQ(popup != nullptr, c.opens);
    if (popup) {
      EXPECT_EQ(popup->localZOrder(), StartLayer::kZ);
      EXPECT_EQ(popup->level, 1 + c.button);
      // The popup hangs on the screen, so removing the page would not take it along, and the next
      // case, which expects none, would find it.
      popup->removeFromParent();
    }
    page->removeFromParent();
    page->background()->removeFromParent();
  }
}

}  // namespace
}  // namespace quintaro::testing
