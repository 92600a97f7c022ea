/*
 * Creates cells from level codes and extra names and checks the fields, pictures and covers they
 * start with. Most cells are never put on the board: createWithType() alone must set the kind
 * flags, the size, the sprites and the points label. The board still matters in two places, since
 * the label's font follows the board's level and the last test moves both a placed cell and the
 * grid to find where the screen ends. Sizes are compared with the bubble diameter, so they hold
 * for whatever diameter the level has.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "level/cell/cell_test.h"

namespace quintaro::testing {
namespace {

class CellCreationTest : public CellTest {
 protected:
  // A missing sprite counts as not showing the frame, so a cell without that part fails the check
  // instead of crashing the test.
  static bool shows(const engine::Ref<engine::Sprite>& sprite, const std::string& frame) {
    return sprite && sprite->spriteFrame() == engine::SpriteFrameCache::instance().frame(frame);
  }
};

// A bird's letter is turned into a colour digit, so 'D' has the type '4', while the other codes
// listed keep their own character. Rockets and missiles carry the action flag besides their own,
// and the last rows have no flag set.
TEST_F(CellCreationTest, EachCodeHasItsKindFlagsAndSize) {
  struct Case {
    char code;
    char type;
    bool plain, bird, action, radial, missile;
  };
  const std::vector<Case> cases{
      {'1', '1', true, false, false, false, false},  {'6', '6', true, false, false, false, false},
      {'D', '4', false, true, false, false, false},  {'7', '7', false, false, true, true, false},
      {'a', 'a', false, false, true, true, false},   {'G', 'G', false, false, true, false, true},
      {'h', 'h', false, false, true, false, true},   {'K', 'K', false, false, true, false, false},
      {'P', 'P', false, false, true, false, false},  {'T', 'T', false, false, true, false, false},
      {'t', 't', false, false, true, false, false},  {'b', 'b', false, false, true, false, false},
      {'f', 'f', false, false, true, false, false},  {'j', 'j', false, false, true, false, false},
      {'u', 'u', false, false, true, false, false},  {'w', 'w', false, false, true, false, false},
      {'!', '!', false, false, true, false, false},  {'Z', 'Z', false, false, false, false, false},
      {'c', 'c', false, false, false, false, false}, {'N', 'N', false, false, false, false, false},
      {'S', 'S', false, false, false, false, false}, {'s', 's', false, false, false, false, false},
      {'e', 'e', false, false, false, false, false}, {'R', 'R', false, false, false, false, false},
  };
  float d = bubbleDiameter();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("code ") + c.code);
    // The cell is not put into a slot, so row and column are simply what the call was given.
    engine::Ref<PopCell> cell = PopCell::createWithType(c.code, 3, 4);
    EXPECT_EQ(cell->cellType, c.type);
    EXPECT_EQ(cell->isPlainColor, c.plain);
    EXPECT_EQ(cell->isBird, c.bird);
    EXPECT_EQ(cell->hasAction, c.action);
    EXPECT_EQ(cell->isRadial, c.radial);
    EXPECT_EQ(cell->isMissile, c.missile);
    EXPECT_EQ(cell->row, 3);
    EXPECT_EQ(cell->col, 4);
    EXPECT_FLOAT_EQ(cell->contentSize().width, d);
    EXPECT_EQ(cell->anchor(), (engine::Vec2{0.5f, 0.5f}));
    ASSERT_TRUE(cell->picture);
    // Children are placed from the cell's lower left corner, so half a diameter each way centres
    // the picture, although the cell's own anchor is its middle.
    EXPECT_EQ(cell->picture->position(), (engine::Vec2{d / 2, d / 2}));
    EXPECT_FALSE(cell->scorePopup->isVisible());
  }
}

TEST_F(CellCreationTest, LooksFollowTheCode) {
  EXPECT_TRUE(shows(PopCell::createWithType('3', 0, 0)->picture, "PopColor3.png"));
  EXPECT_TRUE(shows(PopCell::createWithType('K', 0, 0)->picture, "PopColorK.png"));

  engine::Ref<PopCell> bird = PopCell::createWithType('D', 0, 0);
  EXPECT_TRUE(shows(bird->picture, "qipao.png"));
  ASSERT_TRUE(bird->birdSpine);
  EXPECT_EQ(*bird->birdSpine->currentAnimation(0), "daiji");
  EXPECT_EQ(bird->birdSpine->position(), (engine::Vec2{bubbleDiameter() / 2, bubbleDiameter() / 2 - 5}));

  // Rockets turn their picture; missiles turn the whole cell.
  EXPECT_FLOAT_EQ(PopCell::createWithType('7', 0, 0)->picture->rotation(), 90);
  EXPECT_FLOAT_EQ(PopCell::createWithType('a', 0, 0)->picture->rotation(), -90);
  EXPECT_FLOAT_EQ(PopCell::createWithType('9', 0, 0)->picture->rotation(), -30);
  EXPECT_FLOAT_EQ(PopCell::createWithType('8', 0, 0)->picture->rotation(), 30);
  EXPECT_FLOAT_EQ(PopCell::createWithType('G', 0, 0)->rotation(), -90);
  EXPECT_FLOAT_EQ(PopCell::createWithType('g', 0, 0)->rotation(), 90);
  engine::Ref<PopCell> rocket = PopCell::createWithType('7', 0, 0);
  ASSERT_TRUE(rocket->flame);
  EXPECT_FALSE(rocket->flame->isVisible());
  // The negative scale turns the flame upside down without changing its size.
  EXPECT_FLOAT_EQ(rocket->flame->scaleY(), -1);
  engine::Ref<PopCell> missile = PopCell::createWithType('H', 0, 0);
  ASSERT_TRUE(missile->missileShell);
  EXPECT_TRUE(shows(missile->missileShell, "qipao.png"));
  // Only the ratio is checked: the picture is drawn at four fifths of the scale of the shell
  // around it.
  EXPECT_NEAR(missile->picture->scale(), missile->missileShell->scale() * 0.8f, 1e-4);

  EXPECT_FALSE(PopCell::createWithType('M', 0, 0)->isVisible());
  EXPECT_FLOAT_EQ(PopCell::createWithType('S', 0, 0)->picture->scale(), 1.25f);

  // Row and column -1 name no slot of the grid, and creation has to cope with that.
  engine::Ref<PopCell> rainbow = PopCell::createWithType('Z', -1, -1);
  ASSERT_TRUE(rainbow->rainbowHalo && rainbow->burstArmature);
  EXPECT_EQ(rainbow->rainbowHalo->runningActionCount(), 1u);
  // The burst is made together with the cell and kept hidden until clearBubble shows and plays it.
  EXPECT_FALSE(rainbow->burstArmature->isVisible());
  EXPECT_TRUE(PopCell::createWithType('!', -1, -1)->bombHalo);

  engine::Ref<PopCell> vineBubble = PopCell::createWithType('T', 0, 0);
  EXPECT_FALSE(vineBubble->effectArmature->isVisible());
  engine::Ref<PopCell> vineBall = PopCell::createWithType('t', -1, -1);
  // The two vine kinds start differently: the bubble 'T' hides its armature, while the ball 't'
  // shows it standing still.
  EXPECT_TRUE(vineBall->effectArmature->isVisible());
  EXPECT_FALSE(vineBall->effectArmature->isPlaying());

  engine::Ref<PopCell> thunder = PopCell::createWithType('u', -1, -1);
  EXPECT_TRUE(thunder->idleArmature->isPlaying());
  EXPECT_FALSE(thunder->effectArmature->isVisible());
  // The scales fit art of two sizes to one bubble: with a diameter of 40 they would be 0.5 here
  // and 1.25 for 'j' below.
  EXPECT_FLOAT_EQ(thunder->effectArmature->scale(), bubbleDiameter() / 80);
  EXPECT_FLOAT_EQ(PopCell::createWithType('j', -1, -1)->effectArmature->scale(), bubbleDiameter() / 32);
}

TEST_F(CellCreationTest, ExtrasAddTheirCovers) {
  engine::Ref<PopCell> cell =
      PopCell::createWithType('5', 0, 0, {"cloud", "nail", "ice", "lock_open", "spirit", "double4", "bat"});
  EXPECT_TRUE(cell->hasCloud && cell->hasNail && cell->hasIce && cell->hasLock && cell->hasSpirit &&
              cell->isDouble && cell->hasBat);
  // An open lock still counts as a lock. Code that asks whether the cell is held has to look at
  // lockClosed and not at hasLock alone.
  EXPECT_FALSE(cell->lockClosed);
  EXPECT_TRUE(shows(cell->lockSprite, "lockO.png"));
  // The character after "double" is the hidden colour, and it also picks the picture of the shell.
  EXPECT_EQ(cell->hiddenColor, '4');
  EXPECT_TRUE(shows(cell->shellSprite, "s4.png"));
  // The spirit sleeps inside the bubble of the code's colour.
  EXPECT_TRUE(shows(cell->picture, "JL_P5.png"));
  EXPECT_EQ(cell->spiritSprite->tag(), kTagCover);
  EXPECT_EQ(cell->batSprite->tag(), kTagCover);
  EXPECT_EQ(cell->cloudSprite->localZOrder(), 2000);
  EXPECT_FALSE(cell->cloudArmature->isVisible());
  // The cloud is measured as drawn, scale times width, and reaches a tenth of a diameter past the
  // bubble on either side.
  EXPECT_NEAR(cell->cloudSprite->scale() * cell->cloudSprite->contentSize().width, bubbleDiameter() * 1.2f,
              1e-3);
  // For a diameter of 50 this comes to 2.2 / 2.4, or about 0.917.
  EXPECT_NEAR(cell->iceSprite->scale(), bubbleDiameter() / 50 * 2.2f / 2.4f, 1e-5);
  // The bubble's centre is at 0.5 of the diameter, so the bat sits 0.15 of a diameter above it.
  EXPECT_FLOAT_EQ(cell->batSprite->positionY(), bubbleDiameter() * 0.65f);

  engine::Ref<PopCell> locked = PopCell::createWithType('2', 0, 0, {"lock"});
  EXPECT_TRUE(locked->hasLock && locked->lockClosed);

  // "double" alone names colour 0 and its grey shell; a bird's spirit is drawn by its letter.
  engine::Ref<PopCell> plainShell = PopCell::createWithType('2', 0, 0, {"double"});
  EXPECT_EQ(plainShell->hiddenColor, '0');
  EXPECT_TRUE(shows(plainShell->shellSprite, "s0.png"));
  EXPECT_TRUE(shows(PopCell::createWithType('B', 0, 0, {"spirit"})->picture, "JL_PB.png"));
}

TEST_F(CellCreationTest, LevelDataTheTablesDoNotListHarmsNothing) {
  // The unknown code keeps its character as the type and still gets a picture. "sparkle" and
  // "doubl" add nothing, while "double9" is a shell of a colour that has no art.
  engine::Ref<PopCell> unknown =
      PopCell::createWithType('X', 0, 0, {"sparkle", "doubl", "double9", "ice", "ice"});
  EXPECT_EQ(unknown->cellType, 'X');
  EXPECT_FALSE(unknown->hasAction || unknown->isPlainColor);
  EXPECT_TRUE(unknown->hasIce);
  // A cover named twice is there once.
  int covers = 0;
  for (const auto& child : unknown->children()) covers += child == unknown->iceSprite;
  EXPECT_EQ(covers, 1);
  // The loop above would miss a second ice sprite that the field does not point to. The total
  // catches it, since such a sprite would be a fifth child.
  EXPECT_EQ(unknown->children().size(), 4u);  // picture, points, ice, shell
  // A shell of a colour past the six shows the colourless shell.
  EXPECT_EQ(unknown->hiddenColor, '9');
  EXPECT_TRUE(shows(unknown->shellSprite, "s0.png"));
  // A spirit on a special keeps the special's picture.
  EXPECT_TRUE(shows(PopCell::createWithType('K', 0, 0, {"spirit"})->picture, "PopColorK.png"));
}

TEST_F(CellCreationTest, ThePointsLabelTakesTheChapterFont) {
  struct Case {
    int level;
    const char* font;
  };
  // The levels sit on the edges where the font changes: 40 and 41, 360 and 361. Level 321 shares
  // its font with 41, so fonts come round again in later chapters.
  for (Case c : {Case{1, "zi"}, Case{40, "zi"}, Case{41, "hong"}, Case{200, "lv"}, Case{321, "hong"},
                 Case{360, "hong"}, Case{361, "lan"}, Case{400, "lan"}}) {
    // The level has to be set before the cell is made, because the label takes its font at
    // creation.
    board().level = c.level;
    engine::Ref<PopCell> cell = PopCell::createWithType('1', 0, 0);
    EXPECT_EQ(cell->scorePopup->source(), engine::BitmapFont::load(std::string("fonts/") + c.font + ".fnt"))
        << "level " << c.level;
    EXPECT_EQ(cell->scorePopup->string(), "10");
    EXPECT_FLOAT_EQ(cell->scorePopup->scale(), 0.3f);
    EXPECT_EQ(cell->scorePopup->localZOrder(), 200);
  }
}

// The two edges are not treated alike. A bubble touching the top edge, at h - d/2, is still on
// screen, but one touching the bottom edge, at d/2, is out.
TEST_F(CellCreationTest, OnScreenMeansWhollyInsideTheVisibleHeight) {
  float d = bubbleDiameter();
  float h = engine::Director::instance().visibleSize().height;
  engine::Ref<PopCell> cell = place('1', 0, 0);
  struct Case {
    float cellY, scroll;
    bool out;
  };
  for (Case c : {Case{h - d / 2, 0, false}, Case{h - d / 2 + 1, 0, true}, Case{d / 2 + 1, 0, false},
                 Case{d / 2, 0, true}, Case{h / 2, h / 2, true}, Case{h + 100, -200, false}}) {
    cell->setPositionY(c.cellY);
    // The cell's height on screen is its own y plus the grid's. At h/2 scrolled by h/2 the centre
    // reaches the top edge and is out, while h + 100 scrolled by -200 comes to h - 100 and is in.
    board().bubbleNode->setPositionY(c.scroll);
    EXPECT_EQ(cell->isOutScreen(), c.out) << c.cellY << " scrolled by " << c.scroll;
    EXPECT_FLOAT_EQ(cell->screenY(), c.cellY + c.scroll);
  }
}

}  // namespace
}  // namespace quintaro::testing
