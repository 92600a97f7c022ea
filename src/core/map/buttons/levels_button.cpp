/*
 * Builds a level button from layout files and swaps its look as the level is refreshed, revealed,
 * made current or won. A refresh through setButtonLevel comes first, because the looks read the
 * level and goal type it stores. Each look marks the layout as worn, and the next refresh then
 * discards it and builds the plain one again. Two looks finish in a delayed step, which first
 * checks that what it was started for is still there.
 */
#include "core/map/buttons/levels_button.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/map/buttons/button_style.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/ui/layout_child.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "level/popups/win_keys.h"
#include "sdk/sdk_keys.h"

namespace quintaro::map {
namespace {

constexpr std::string_view kPlainLayout = "CSBs/LevelButton_125.csb";
constexpr std::string_view kEndLayout = "CSBs/LevelButton_125danqian.csb";
constexpr std::string_view kStarLayout = "CSBs/LevelStarAction.csb";
constexpr std::string_view kFaceName = "Button_40";
constexpr std::string_view kNumberName = "BitmapFontLabel_1";
constexpr std::array<std::string_view, 3> kStarIconNames{"starNone_38", "starNone_39", "starNone_40"};
constexpr std::string_view kPortraitName = "feather_37";
constexpr std::string_view kPortrait = "users.png";
constexpr std::string_view kOverlayStars = "Node_1";
constexpr std::array<std::string_view, 3> kOverlayStarNames{"star_1_0", "star_1_1", "star_1_2"};
/// The picture the plain layout gives its star icons.
constexpr std::string_view kEmptyStar = "CSBs/LevelButtons/starNone.png";
constexpr std::string_view kSparkleArmature = "yuansubiansheng";

constexpr int kLayoutZ = 100;
constexpr int kSparkleZ = 111;
constexpr int kOverlayZ = 999999;
/// The current look's sparkle, found again when the button is reused.
constexpr int kSparkleTag = 111;
constexpr float kButtonScale = 0.8f;
/// The mask of the map's tilted camera.
constexpr uint16_t kTiltedCameraMask = 4;
/// Seconds from the start of a look to its next part.
constexpr float kLookStep = 0.25f;

// Start and end positions on a layout's timeline, as handed to its play call.
struct Range {
  int from, to;
};
constexpr Range kCurrentIntro{250, 265};
constexpr Range kCurrentLoop{30, 90};
constexpr Range kEndIntro{280, 295};
constexpr Range kPopIn{300, 325};
constexpr Range kStarOverlay{0, 135};
constexpr int kEraseSounds = 7;

}  // namespace

std::array<engine::Ref<LevelsButton>, Levels::kPoolSize> Levels::levelsArr;
bool Levels::levelArrOther = false;
engine::Weak<engine::Node> Levels::scoNode;

engine::Ref<LevelsButton> LevelsButton::create() {
  auto button = engine::make<LevelsButton>();
  button->buildPlainLook();
  return button;
}

// Neither removes an earlier layout nor looks up the number and star icons: setButtonLevel does
// the first before the call and the second after it. The timeline is held at 0, so the plain look
// stands still until showButton runs one.
void LevelsButton::buildPlainLook() {
  layoutNode_ = engine::layouts::createNode(kPlainLayout);
  timeline_ = engine::layouts::createTimeline(kPlainLayout);
  layoutNode_->setContentSize({0, 0});
  layoutNode_->setPosition(0, 0);
  addChild(layoutNode_, kLayoutZ);
  layoutNode_->runAction(timeline_);
  timeline_->pauseAt(0);
  faceButton_ = layoutChild<engine::ui::Button>(*layoutNode_, kFaceName);
  faceButton_->setSwallowTouches(false);
  // Neighbours on the road overlap their boxes, most of all where the camera's tilt squeezes them.
  faceButton_->setRoundHitArea(true);
  layoutWorn_ = false;
}

// Swaps the layout and takes the new face and number, but starIcons_ still refers to the old
// layout's icons until findStarIcons runs. The new timeline is attached here, and the caller
// chooses the range to play.
void LevelsButton::replaceLayout(std::string_view file) {
  if (layoutNode_) layoutNode_->removeFromParent();
  layoutNode_ = engine::layouts::createNode(file);
  timeline_ = engine::layouts::createTimeline(file);
  layoutNode_->setPosition(0, 0);
  addChild(layoutNode_, kLayoutZ);
  layoutNode_->runAction(timeline_);
  takeFace();
}

void LevelsButton::takeFace() {
  faceButton_ = layoutChild<engine::ui::Button>(*layoutNode_, kFaceName);
  faceButton_->setRoundHitArea(true);
  numberLabel_ = layoutChild<engine::Label>(*layoutNode_, kNumberName, faceButton_.get());
  numberLabel_->setString(std::to_string(level_));
}

void LevelsButton::findStarIcons() {
  for (size_t i = 0; i < kStarIconNames.size(); ++i) {
    starIcons_[i] = layoutChild<engine::Sprite>(*layoutNode_, kStarIconNames[i], faceButton_.get());
  }
}

// Normal and pressed share one picture, so a press does not change the face's image.
void LevelsButton::setFace(std::string_view picture) {
  faceButton_->loadNormal(picture);
  faceButton_->loadPressed(picture);
}

// Reads level_ and gameType_, so both must be set before the call. A goal type without a face of
// its own leaves the present picture in place.
void LevelsButton::showGoalFace() {
  // Only a level that is won, or the one after the highest won, wears its goal.
  if (level_ - 1 > sdk_keys::kHighestLevel.get()) return;
  std::string_view face = goalFace(buttonStyle(level_), gameType_);
  if (!face.empty()) setFace(face);
}

void LevelsButton::removeCurrentLookArmature() {
  while (auto sparkle = childByTag(kSparkleTag)) sparkle->removeFromParent();
}

void LevelsButton::setButtonLevel(int level) {
  level_ = level;
  // A reused button starts clean: no look, overlay or half-played pop-in of its last page, and
  // shown even when a reveal that hid it was left before it popped in.
  removeCurrentLookArmature();
  setVisible(true);
  // buildPlainLook clears layoutWorn_, but hadCurrentLook_ stays set, so a button that once wore
  // the current look is rebuilt at every refresh.
  if (hadCurrentLook_ || layoutWorn_) {
    layoutNode_->removeFromParent();
    buildPlainLook();
  }

  ButtonStyle style = buttonStyle(level);
  // The type 1 picture serves as the base face of these two families, whatever the level's goal;
  // level 130, for instance, loads levelsMain4.png. showGoalFace may still replace it below.
  if (style != ButtonStyle::Style125) {
    std::string_view face = goalFace(style, 1);
    faceButton_->loadTextures(face, face, face);
  }

  // A rebuild above makes new icons, so they are looked up again before they are painted.
  findStarIcons();
  int stars = kLevelStars.get(level);
  // Each icon gets a picture either way, because a reused button may still show another level's
  // stars. With 2 stars, icons 0 and 1 are filled and icon 2 is empty.
  for (int i = 0; i < 3; ++i) engine::setNodePicture(*starIcons_[i], i < stars ? kFilledStar : kEmptyStar);
  if (stars == 0) {
    for (auto& icon : starIcons_) icon->setVisible(false);
  }

  setAnchor({0.5f, 0});
  setScale(kButtonScale);

  // The table counts from 0, so level 1 reads entry 0 and a level below 1 must not be passed.
  gameType_ = CommonTool::getInstance()->levelGameTypes[level - 1];
  showGoalFace();

  numberLabel_ = layoutChild<engine::Label>(*layoutNode_, kNumberName, faceButton_.get());
  numberLabel_->setString(std::to_string(level));
  faceButton_->setTouchEnabled(true);

  bool locked = sdk_keys::kHighestLevel.get(1) < level;
  // Must follow showGoalFace, which also dresses the level after the highest won. With 12 as the
  // highest, level 13 gets its goal face first and the lock face here replaces it.
  if (locked) setFace(kLockFace);
  for (auto& icon : starIcons_) icon->setVisible(!locked);
  numberLabel_->setVisible(!locked);
}

void LevelsButton::showCurrLevel() {
  hadCurrentLook_ = true;
  layoutWorn_ = true;

  // The sparkle is a child of the button, not of the layout, so replacing the layout would not
  // remove an earlier one.
  removeCurrentLookArmature();
  auto sparkle = engine::Armature::create(kSparkleArmature);
  sparkle->setPosition(0, 0);
  addChild(sparkle, kSparkleZ, kSparkleTag);
  sparkle->play(0);

  replaceLayout(currentLookLayout(currentStyle(level_)));
  timeline_->play(kCurrentIntro.from, kCurrentIntro.to, false);
  // Held weakly, so the delayed step does nothing if the timeline is gone by then.
  engine::Weak<engine::Timeline> intro = timeline_;
  after(kLookStep, [intro] {
    if (auto timeline = intro.lock()) timeline->play(kCurrentLoop.from, kCurrentLoop.to, true);
  });
  engine::setNodePicture(*layoutChild<engine::Node>(*layoutNode_, kPortraitName, faceButton_.get()),
                         kPortrait);
}

void LevelsButton::showEndAction() {
  layoutWorn_ = true;
  // The end layout is one file for every level, so showGoalFace has to put the level's own family
  // and goal on it.
  replaceLayout(kEndLayout);
  showGoalFace();
  timeline_->play(kEndIntro.from, kEndIntro.to, false);
  // Remembers which layout the delayed step belongs to; the step compares it with the one the
  // button wears by then.
  engine::Weak<engine::LayoutRoot> endLayout = layoutNode_;
  after(kLookStep, [this, endLayout] {
    // A refresh or another look in the meantime has replaced the layout already.
    if (endLayout.lock() != layoutNode_) return;
    // The tap given to the end look's face stays with the button.
    engine::Ref<engine::ui::Button> endFace = faceButton_;
    // This overwrites faceButton_, which is why the old face is held in endFace until its handlers
    // have moved over.
    replaceLayout(kPlainLayout);
    faceButton_->takeHandlersOf(*endFace);
    showGoalFace();
    // The plain layout has just been created, so the camera mask and the star icons must be set up
    // anew.
    setCameraMask(kTiltedCameraMask);
    findStarIcons();
    for (auto& icon : starIcons_) icon->setVisible(false);
  });
}

void LevelsButton::showButton() {
  layoutWorn_ = true;
  playSound(fmt::format("Sounds/cont_erase{}.mp3", engine::random::integer(1, kEraseSounds)));
  // Only the timeline is exchanged; the layout and its face stay, and with them any tap handler
  // already given to the face.
  layoutNode_->stopAction(timeline_.get());
  timeline_ = engine::layouts::createTimeline(kPlainLayout);
  layoutNode_->runAction(timeline_);
  timeline_->play(kPopIn.from, kPopIn.to, false);
}

void LevelsButton::starAction(int stars) {
  layoutWorn_ = true;
  auto overlay = engine::layouts::createNode(kStarLayout);
  auto overlayTimeline = engine::layouts::createTimeline(kStarLayout);
  auto holder = layoutChild<engine::Node>(*overlay, kOverlayStars);
  std::array<engine::Ref<engine::Node>, 3> shown;
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i] = layoutChild<engine::Node>(*overlay, kOverlayStarNames[i], holder.get());
  }

  // Hung on the face, the overlay goes away with the layout at the next refresh, which layoutWorn_
  // forces.
  faceButton_->addChild(overlay, kOverlayZ);
  overlay->runAction(overlayTimeline);
  overlayTimeline->play(kStarOverlay.from, kStarOverlay.to, false);
  setCameraMask(kTiltedCameraMask);

  for (auto& star : shown) star->setVisible(false);
  // Two stars are the outer ones, so that the row stays balanced.
  std::vector<engine::Ref<engine::FiniteAction>> sounds;
  auto sound = [](int n) {
    return engine::call([n] { playSound(fmt::format("Sounds/map_star{}.mp3", n)); });
  };
  // The cases fall through to add up: 1 shows star 0, 2 shows stars 0 and 2, and 3 shows all
  // three. Any other count leaves the stars hidden and plays no sound.
  switch (stars) {
    case 3:
      shown[1]->setVisible(true);
      [[fallthrough]];
    case 2:
      shown[2]->setVisible(true);
      [[fallthrough]];
    case 1:
      shown[0]->setVisible(true);
      break;
    default:
      return;
  }
  // For 3 stars the sounds start 1.0, 1.5 and 2.0 seconds after the call.
  sounds.push_back(engine::delay(1.0f));
  for (int n = 1; n <= stars; ++n) {
    if (n > 1) sounds.push_back(engine::delay(0.5f));
    sounds.push_back(sound(n));
  }
  runAction(engine::sequence(std::move(sounds)));
}

}  // namespace quintaro::map
