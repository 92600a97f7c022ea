/*
 * Builds a cell from its one-character code and the extras of its slot, and answers where it
 * stands on the screen. Initialisation sizes the node, lets buildLook choose the picture,
 * armatures and flags, adds the hidden points label and only then puts the covers on top. The
 * order matters, because parts are placed by the node's size and the spirit cover reads the code
 * and bird flag that the look has set. Each look sets `picture`, if only to an empty sprite, so
 * other methods use it without a null check.
 */
#include "level/cell/pop_cell.h"

#include <cstdlib>
#include <string_view>

#include "core/services/animation_pool.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/screen/chapter.h"

namespace quintaro {
namespace {

// Above the armatures at 100, but below the lock, the web, the bat and the cloud.
constexpr int kPointsLabelZ = 200;

// Leaves one depth below for halos, flames and birds, and one above for the missile's shell.
constexpr int kPictureZ = 2;
constexpr int kUnderPictureZ = 1;
constexpr int kOverPictureZ = 3;
constexpr int kArmatureZ = 100;
constexpr int kCloudZ = 2000;
constexpr int kNailZ = 1000;
constexpr int kIceZ = 200;
constexpr int kLockZ = 300;
constexpr int kSpiritCoverZ = 10;
constexpr int kShellZ = 10;
constexpr int kBatZ = 1000;

/// The ice block and the lock are drawn for this scale of the bubble, not fitted to it.
float coverScale() {
  // A bubble of 48 points gives 48 / 50 * 2.2 / 2.4 = 0.88.
  return bubbleDiameter() / 50 * 2.2f / 2.4f;
}
constexpr float kSpiderScale = 1.25f;
constexpr float kMissileScale = 0.8f;
constexpr float kCloudWidth = 1.2f;  // bubble diameters
constexpr float kBatRise = 0.15f;    // bubble diameters above the centre
constexpr float kBirdDrop = 5;       // points below the centre

std::string frameName(std::string_view pattern, char code) {
  std::string name(pattern);
  // Swaps the two characters "%c" for the code, so "PopColor%c.png" with '3' becomes
  // "PopColor3.png". The pattern must hold a '%': without one, find returns npos and replace
  // throws.
  name.replace(name.find('%'), 2, 1, code);
  return name;
}

bool frameExists(const std::string& name) {
  return engine::SpriteFrameCache::instance().frame(name) != nullptr;
}

/// A picture from a frame of the loaded sheets, fitted to one bubble.
engine::Ref<engine::Sprite> bubbleFrame(const std::string& name) {
  engine::Ref<engine::Sprite> sprite = engine::Sprite::createWithFrameName(name);
  AnimationPool::sizeCircleTo(*sprite);
  return sprite;
}

/// A picture file fitted to one bubble.
engine::Ref<engine::Sprite> bubbleFile(std::string_view path) {
  engine::Ref<engine::Sprite> sprite = engine::Sprite::create(path);
  AnimationPool::sizeCircleTo(*sprite);
  return sprite;
}

/// The slow turn and breathing of the halo behind a prop ball.
engine::Ref<engine::Action> haloTurn() {
  using namespace engine;
  // Both parts last two seconds, so the loop has no pause. The turn is relative and carries on
  // from where it stopped, while the scales are absolute and replace the fit that bubbleFrame gave
  // the halo.
  return repeatForever(spawn({rotateBy(2, 270), sequence({scaleTo(1, 0.6f), scaleTo(1, 0.7f)})}));
}

/// The direction of a rotating rocket's picture, and the turn of a whole missile cell.
float rocketAngle(char code) {
  switch (code) {
    case '7':
      return 90;
    case '8':
      return 30;
    case '9':
      return -30;
    default:
      return -90;  // 'a'
  }
}
// Each missile points like one rocket: 'g' like '7', 'h' like '8', 'H' like '9' and 'G' like 'a'.
float missileAngle(char code) {
  switch (code) {
    case 'G':
      return -90;
    case 'H':
      return -30;
    case 'g':
      return 90;
    default:
      return 30;  // 'h'
  }
}

}  // namespace

engine::Ref<PopCell> PopCell::createWithType(char code, int row, int col) {
  auto cell = engine::make<PopCell>();
  cell->initWithType(code, row, col);
  return cell;
}

engine::Ref<PopCell> PopCell::createWithType(char code, int row, int col,
                                             const std::vector<std::string>& extras) {
  auto cell = engine::make<PopCell>();
  cell->initWithType(code, row, col, extras);
  return cell;
}

bool PopCell::initWithType(char code, int slotRow, int slotCol) {
  birdSpine = nullptr;
  float d = bubbleDiameter();
  // Must come before buildLook, since centre() halves this size and would otherwise put every part
  // in the corner.
  setContentSize({d, d});
  // With the anchor in the middle, turning a missile cell spins it about its own centre.
  setAnchor({0.5f, 0.5f});
  buildLook(code);
  row = slotRow;
  col = slotCol;
  buildPointsLabel();
  return true;
}

bool PopCell::initWithType(char code, int slotRow, int slotCol, const std::vector<std::string>& extras) {
  if (!initWithType(code, slotRow, slotCol)) return false;
  // Extras come after the look because "spirit" reads cellType and isBird and may change the
  // picture's frame. Names that applyExtra does not know are passed over.
  for (const std::string& extra : extras) applyExtra(extra);
  return true;
}

engine::Vec2 PopCell::centre() const {
  // In the cell's own coordinates, not the grid's: a 50 point bubble gives (25, 25).
  return {contentSize().width / 2, contentSize().height / 2};
}

void PopCell::hideHalo() {
  // Halos that this kind of cell does not have are null and skipped, so any cell may call this.
  for (engine::Sprite* halo : {rainbowHalo.get(), bombHalo.get(), vineHalo_.get()}) {
    if (halo) halo->setVisible(false);
  }
}

void PopCell::addPicture(engine::Ref<engine::Sprite> sprite) {
  picture = std::move(sprite);
  picture->setPosition(centre());
  addChild(picture, kPictureZ);
}

engine::Ref<engine::Armature> PopCell::addArmature(std::string_view name, int z, float scale, bool shown) {
  engine::Ref<engine::Armature> armature = engine::Armature::create(name);
  armature->setPosition(centre());
  armature->setScale(scale);
  // Armatures added hidden wait for the cell's action to show and play them.
  armature->setVisible(shown);
  addChild(armature, z);
  return armature;
}

engine::Ref<engine::Sprite> PopCell::addHalo(std::string_view frame) {
  engine::Ref<engine::Sprite> halo = bubbleFrame(std::string(frame));
  halo->setPosition(centre());
  addChild(halo, kUnderPictureZ);
  halo->runAction(haloTurn());
  return halo;
}

void PopCell::addFlame() {
  flame = engine::ParticleSystem::create("Plists/huoyan.plist");
  flame->setPosition(centre());
  flame->setScaleY(-1);
  // It burns only in flight: until then it neither shows nor makes particles.
  flame->setVisible(false);
  flame->stopSystem();
  addChild(flame, kUnderPictureZ);
}

void PopCell::buildLook(char code) {
  // Set before the switch because buildBird replaces it with a colour digit.
  cellType = code;
  switch (code) {
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
      addPicture(bubbleFrame(frameName("PopColor%c.png", code)));
      // Set here for the digits only; a bird also ends up with a colour digit in cellType but
      // keeps this false.
      isPlainColor = true;
      break;
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
      buildBird(code);
      break;
    case '7':
    case '8':
    case '9':
    case 'a':
    case 'G':
    case 'H':
    case 'g':
    case 'h':
      buildFlyer(code);
      break;
    case 'M':
      addPicture(bubbleFrame("miaozhun.png"));
      // Hides the whole cell, not just its picture, so whoever uses the marker has to show the
      // node.
      setVisible(false);
      break;
    case 'S': {
      engine::Ref<engine::Sprite> spider = engine::Sprite::createWithFrameName("spider.png");
      // A fixed scale, so unlike the other pictures the spider does not follow the bubble's
      // diameter.
      spider->setScale(kSpiderScale);
      addPicture(spider);
      break;
    }
    case 'T':
    case 't':
    case 'Z':
    case '!':
    case 'f':
    case 'j':
    case 'u':
      buildAnimatedSpecial(code);
      break;
    case 'K':
    case 'P':
    case 'b':
    case 'w':
      addPicture(bubbleFrame(frameName("PopColor%c.png", code)));
      hasAction = true;
      break;
    default: {
      // The listed plain-looking codes ('N', 'R', 'c', 'e', 's') and anything a level may hold by
      // mistake: the bubble of the code's frame, or nothing to see when the sheets have none.
      std::string name = frameName("PopColor%c.png", code);
      // The frame is checked before use, and the empty sprite keeps `picture` non-null for a code
      // without one.
      addPicture(frameExists(name) ? bubbleFrame(name) : engine::Sprite::createEmpty());
      break;
    }
  }
}

void PopCell::buildBird(char code) {
  addPicture(bubbleFrame("qipao.png"));
  // The folder takes the letter, not the colour digit: 'C' loads from Animations/niaoC/.
  std::string folder = frameName("Animations/niao%c/", code);
  birdSpine =
      engine::Skeleton::create(folder + "skeleton.json", folder + "skeleton.atlas", bubbleDiameter() / 250);
  birdSpine->setPosition(centre() - engine::Vec2{0, kBirdDrop});
  birdSpine->setAnimation(0, "daiji", true);
  // Drawn below the bubble picture, so the bird appears inside it.
  addChild(birdSpine, kUnderPictureZ);
  isBird = true;
  // 'C' is 67, and 67 - 16 = 51 is '3'. From here on the bird has the code of a plain bubble, and
  // isBird is what tells them apart.
  cellType = static_cast<char>(code - 16);  // 'A' is the bird of colour '1'
}

void PopCell::buildFlyer(char code) {
  if (code == 'G' || code == 'H' || code == 'g' || code == 'h') {
    addPicture(bubbleFrame("mogu.png"));
    // Multiplies the fitted scale instead of replacing it: a fit of 0.5 becomes 0.4, leaving room
    // inside the shell.
    picture->setScale(picture->scale() * kMissileScale);
    missileShell = bubbleFrame("qipao.png");
    missileShell->setPosition(centre());
    addChild(missileShell, kOverPictureZ);
    addFlame();
    // The whole cell turns, taking shell and flame along; a rocket below turns only its picture.
    setRotation(missileAngle(code));
    isMissile = true;
  } else {
    addPicture(bubbleFrame("radial.png"));
    picture->setRotation(rocketAngle(code));
    addFlame();
    isRadial = true;
  }
  hasAction = true;
}

void PopCell::buildAnimatedSpecial(char code) {
  const float d = bubbleDiameter();
  switch (code) {
    case 'T':
      addPicture(bubbleFrame(frameName("PopColor%c.png", code)));
      // Two copies of one armature, which doVine later places and flips to opposite sides. They
      // start hidden here, while the 't' ball shows its pair from the start.
      effectArmature = addArmature("tentiaozhankai", kArmatureZ, 1, false);
      mirrorArmature = addArmature("tentiaozhankai", kArmatureZ, 1, false);
      break;
    case 't':
      addPicture(bubbleFile("Vine.png"));
      vineHalo_ = addHalo("VineBg.png");
      effectArmature = addArmature("tentiaozhankai", kArmatureZ, 1, true);
      mirrorArmature = addArmature("tentiaozhankai", kArmatureZ, 1, true);
      break;
    case 'Z':
      addPicture(bubbleFile("colorBall.png"));
      rainbowHalo = addHalo("colorBallBg.png");
      burstArmature = addArmature("caiseqiu", kArmatureZ, 1, false);
      return;  // the rainbow ball only matches: nothing sets it off
    case '!':
      addPicture(bubbleFile("Bomb.png"));
      bombHalo = addHalo("BombBg.png");
      break;
    case 'f':
      // The armature draws the ball, but other code still uses `picture`, so an empty sprite takes
      // its place.
      addPicture(engine::Sprite::createEmpty());
      // Scales with the bubble: a diameter of 48 gives 0.6.
      effectArmature = addArmature("huoqiudonghua", kArmatureZ, d / 80, true);
      effectArmature->play(0);
      break;
    case 'j':
      addPicture(engine::Sprite::createEmpty());
      effectArmature = addArmature("jinlingchongwujineng", kArmatureZ, d / 32, true);
      effectArmature->play(0);
      break;
    default:  // 'u', the thunder
      addPicture(engine::Sprite::createEmpty());
      idleArmature = addArmature("shandian", kArmatureZ, 1, true);
      idleArmature->play(0);
      // This pair stays hidden above the idle one until doTunder stretches it to both ends of the
      // row, replacing the scale given here.
      mirrorArmature = addArmature("shandian", kArmatureZ + 1, d / 80, false);
      effectArmature = addArmature("shandian", kArmatureZ + 1, d / 80, false);
      break;
  }
  hasAction = true;
}

void PopCell::applyExtra(const std::string& extra) {
  using engine::Sprite;
  float d = bubbleDiameter();
  // Uses the scale as given and does not fit the frame to the bubble.
  auto addCover = [this](const std::string& frame, int z, float scale) {
    engine::Ref<Sprite> cover = Sprite::createWithFrameName(frame);
    cover->setPosition(centre());
    cover->setScale(scale);
    addChild(cover, z);
    return cover;
  };

  // A cover named twice is put on once.
  if (extra == "cloud") {
    if (hasCloud) return;
    cloudSprite = Sprite::createWithFrameName("PopColorL.png");
    cloudSprite->setPosition(centre());
    // Fits the cloud by its width: a 50 point bubble and a 100 point frame give 50 / 100 * 1.2 =
    // 0.6, a cloud 60 points wide.
    cloudSprite->setScale(d / cloudSprite->contentSize().width * kCloudWidth);
    addChild(cloudSprite, kCloudZ);
    cloudArmature = engine::Armature::create("zhadanbaoza_baiyun");
    cloudArmature->setPosition(centre());
    cloudArmature->setScale(0.5f);
    cloudArmature->setVisible(false);
    addChild(cloudArmature, kCloudZ);
    hasCloud = true;
  } else if (extra == "nail") {
    if (hasNail) return;
    nailSprite = addCover("obs_nail.png", kNailZ, 1);
    hasNail = true;
  } else if (extra == "ice") {
    if (hasIce) return;
    iceSprite = addCover("obs_ice.png", kIceZ, coverScale());
    hasIce = true;
  } else if (extra == "lock" || extra == "lock_open") {
    if (hasLock) return;
    // Both names share hasLock, so if a slot lists "lock" and "lock_open", the first one decides.
    lockClosed = extra == "lock";
    lockSprite = addCover(lockClosed ? "lockC.png" : "lockO.png", kLockZ, coverScale());
    hasLock = true;
  } else if (extra == "spirit") {
    if (hasSpirit) return;
    spiritSprite = addCover("JL_qiu.png", kSpiritCoverZ, 1);
    spiritSprite->setTag(kTagCover);
    // The sleeping spirit inside, by the code the level wrote (a letter for a caged bird).
    char written = isBird ? static_cast<char>(cellType + 16) : cellType;
    // A bird's letter is rebuilt from its digit, so a caged '3' looks for JL_PC.png and a plain
    // '3' for JL_P3.png. With no such frame the picture stays as it was.
    if (std::string name = frameName("JL_P%c.png", written); frameExists(name)) {
      picture->setSpriteFrame(name);
      // The new frame may differ in size, so the fit is worked out again.
      AnimationPool::sizeCircleTo(*picture);
    }
    hasSpirit = true;
  } else if (extra.size() > 5 && extra.compare(0, 6, "double") == 0) {
    if (isDouble) return;
    // The digits follow the six letters: "double3" gives '3' and s3.png. A bare "double" leaves
    // atoi an empty text, which gives '0' and the colourless shell.
    hiddenColor = static_cast<char>('0' + std::atoi(extra.c_str() + 6));
    std::string shell = frameName("s%c.png", hiddenColor);
    shellSprite = bubbleFrame(frameExists(shell) ? shell : "s0.png");  // s0 is the colourless shell
    shellSprite->setPosition(centre());
    addChild(shellSprite, kShellZ);
    isDouble = true;
  } else if (extra == "bat") {
    if (hasBat) return;
    batSprite = bubbleFrame("bat.png");
    // On a 50 point bubble the bat sits 7.5 points above the centre.
    batSprite->setPosition(centre() + engine::Vec2{0, kBatRise * d});
    addChild(batSprite, kBatZ, kTagCover);
    hasBat = true;
  }
}

void PopCell::buildPointsLabel() {
  engine::Ref<BubbleClear> board = AnimationPool::getInstance().liveBoard.lock();
  // With no live board the font falls back to that of level 1.
  std::string font = chapterFontPath(board ? board->level : 1);
  scorePopup = engine::Label::createWithBitmapFont(font, "10", engine::TextAlign::Left);
  scorePopup->setPosition(centre());
  scorePopup->setScale(kPointsLabelScale);
  scorePopup->setVisible(false);
  addChild(scorePopup, kPointsLabelZ);
}

float PopCell::screenY() const {
  float y = positionY();
  // Cell positions are relative to the scrolling grid, so the offset is added; with no live board
  // the plain y is returned.
  if (engine::Ref<BubbleClear> board = AnimationPool::getInstance().liveBoard.lock())
    y += board->gridOffset();
  return y;
}

bool PopCell::isOutScreen() const {
  float y = screenY();
  float half = bubbleDiameter() / 2;
  // The two edges differ: at a height of 1000 and a diameter of 50, a cell at 975 just touches the
  // top and counts as inside, while one at 25 touches the bottom and counts as out.
  return y + half > engine::Director::instance().visibleSize().height || y - half <= 0;
}

}  // namespace quintaro
