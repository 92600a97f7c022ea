/*
 * Builds the popup shown before a level, keeps its prop slots in step with the stored counts, and
 * carries out the start. Everything is built once for a clamped level; after that, taps and
 * notices drive the changes. The chosen props live in CommonTool, outside the popup, and a tap
 * changes just those flags; the stock is reduced in commitStart. A plain start and a start paid by
 * video both ask choose() first, then raise the curtain, commit at once and replace the scene one
 * second later.
 */
#include "core/entry/start_layer.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/entry/entry_keys.h"
#include "core/entry/pre_level_props.h"
#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/level_tables.h"
#include "core/services/life_system.h"
#include "core/services/sound.h"
#include "core/shop/gifts/gift_keys.h"
#include "core/shop/lives/life_layer.h"
#include "core/shop/prelevel/prop_purchase_layer.h"
#include "core/ui/layout_child.h"
#include "core/ui/loading_layers.h"
#include "core/ui/reward_types.h"
#include "core/ui/video_offer.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/page_view.h"
#include "level/rules/pet_keys.h"
#include "level/screen/chapter.h"
#include "level/screen/game_loading_scene.h"
#include "sdk/placements.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/StartLayer.csb";
constexpr FrameRange kOpenFrames{10, 65};
constexpr FrameRange kLivesShortFrames{260, 285};
constexpr float kLivesShopDelay = 0.4f;
/// The world map's tag for the lives shop opened from here.
constexpr int kLivesShopTag = 2;
// Twice kCloseStepSeconds: the popup is removed as its swell and shrink end, so the two values
// have to change together.
constexpr float kCloseSeconds = 0.4f;
constexpr float kCloseStepSeconds = 0.2f;
constexpr float kCloseSwell = 1.2f;
constexpr float kCurtainSeconds = 1;
constexpr int kCurtainZ = 20000;
/// A start costs five life points; with fewer the lives shop opens instead.
constexpr int kLifeCost = 5;
constexpr int kVideoFromLevel = 10;
constexpr int kFirstMarkedLevel = 2;
constexpr int kLastMarkedLevel = 10;

constexpr int kBirdsGoal = 1;
constexpr std::string_view kBirdsPicture = "Release-Birds.png";
constexpr std::string_view kHardBoard = "CSBs/StartScene/startBG2.png";
constexpr std::string_view kHardRibbon = "CSBs/StartScene/caidaitou2.png";
constexpr std::string_view kHardBirdsPicture = "Release-Birds2.png";
constexpr std::string_view kHardWaterPicture = "CSBs/StartScene/Get-Water2.png";

/// Play alone, in the middle, when there is no video to offer.
constexpr std::string_view kPlayAlonePicture = "CSBs/CommonRecouse/btn1.png";
constexpr engine::Size kPlayAloneSize{335, 145};
constexpr float kPlayAloneX = 360;
constexpr float kPlayAloneWordX = 167;

/// The goal type and the hard mark of `level` in the level table: the birds and not hard when the
/// level is missing.
struct LevelDress {
  int goalType = kBirdsGoal;
  int hard = 0;
};

// Attributes are read in document order, and a "level" that does not match ends the row. "level"
// therefore has to stand before "gameType" and "hard" in each row, or their values would be taken
// from another level's row. The scan runs on after a match, so with duplicate rows the last one
// decides.
LevelDress levelDress(const tinyxml2::XMLElement* root, int level) {
  LevelDress dress;
  if (!root) return dress;
  for (const tinyxml2::XMLElement* row = root->FirstChildElement(); row; row = row->NextSiblingElement()) {
    for (const tinyxml2::XMLAttribute* field = row->FirstAttribute(); field; field = field->Next()) {
      if (std::strcmp(field->Name(), "level") == 0) {
        // Leaves the attribute loop alone; the search goes on with the next row.
        if (field->IntValue() != level) break;
      } else if (std::strcmp(field->Name(), "gameType") == 0) {
        dress.goalType = field->IntValue();
      } else if (std::strcmp(field->Name(), "hard") == 0) {
        dress.hard = field->IntValue();
      }
    }
  }
  return dress;
}

}  // namespace

engine::Ref<StartLayer> StartLayer::createWithLevel(int level) {
  auto popup = engine::make<StartLayer>();
  if (!popup->initWithLevel(level)) return nullptr;
  return popup;
}

StartLayer::~StartLayer() {
  // The observers capture this and are registered while the popup is being built. A popup that is
  // dropped without being put on a scene gets no onExit, so they are removed here as well.
  engine::NotificationCenter::instance().removeAll(this);
}

bool StartLayer::initWithLevel(int wanted) {
  // A level worked out from the store may lie past the last one; only a real level is entered.
  level = std::clamp(wanted, 1, levels::kLevelCount);
  buildPopup();
  SDKUtil::getInstance().addUserEvent("event", "play_show");
  return true;
}

void StartLayer::buildPopup() {
  openLayout(kLayout, {.open = kOpenFrames, .close = {}});
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addBannerEvent(AD_EXIT);
  int highest = sdk_keys::kHighestLevel.get();

  // These pointers do not own their nodes. The layout opened above holds them, so openLayout has
  // to run first and the pointers last as long as its tree.
  mainPanel = child<engine::ui::Layout>("Panel_1").get();
  stepPanel = child<engine::Sprite>("stepmain_1").get();
  playButton = button("Button_4").get();
  videoPlayButton = button("Button_4_0").get();
  turnGlowForever(*layoutChild<engine::Node>(layout(), "guang", videoPlayButton));
  // Both conditions must hold: a highest level of 10 or more, and a video ready to play. Otherwise
  // 0 is passed and Play stands alone.
  hasVideoCallback(highest >= kVideoFromLevel && sdk.hasVideo() ? 1 : 0);

  onTap(*playButton, [this] { play(false); });
  onTap(*videoPlayButton, [this] { play(true); });
  engine::ui::Button& closeButton = *button("Button_1");
  onChoice(closeButton, [this, &closeButton] {
    // Touch goes off first, so a second tap cannot restart the motion during the 0.4 seconds
    // before removal.
    closeButton.setTouchEnabled(false);
    mainPanel->runAction(engine::sequence(
        {engine::scaleTo(kCloseStepSeconds, kCloseSwell), engine::scaleTo(kCloseStepSeconds, 0)}));
    after(kCloseSeconds, [this] { removeFromParent(); });
  });

  child<engine::Label>("BitmapFontLabel_5")->setString(std::to_string(level));
  showGoal();

  // At 0 every popup opens with nothing chosen; any other value keeps the earlier choices. This
  // comes before reFreshUI, which draws the flags.
  if (entry_keys::kPropsUseControl.get() == 0) CommonTool::getInstance()->preLevelPropSelected = {};
  reFreshUI();
  buildCarousel();

  auto& notices = engine::NotificationCenter::instance();
  notices.observe(this, std::string(kPropChange), [this](std::string_view) { propChange(); });
  notices.observe(this, "Buy_Pet", [this](std::string_view payload) { buyPet(payload); });
  notices.observe(this, std::string(kVideoCallback), [this](std::string_view) { videoResult(); });
  scheduleUpdate();

  for (int index = 0; index < kPreLevelPropCount; ++index) {
    // The test is for equality: the prop that opens at level 9 is introduced while the highest
    // level is exactly 8, and a player already past that gets no introduction.
    if (highest != preLevelProp(index).unlockLevel - 1 || entry_keys::kPropSpotlightShown.get(index))
      continue;
    // Stored before the delayed call, so the introduction is not offered again even if the popup
    // goes away first. The delay is needed because the popup has no parent yet while it is being
    // built.
    entry_keys::kPropSpotlightShown.set(index, true);
    after(0.01f, [this, index] { unlockProp(index); });
  }
}

void StartLayer::showGoal() {
  LevelDress dress = levelDress(CommonTool::getInstance()->levelTableRoot, level);
  hardLevel = dress.hard;
  auto goal = layoutChild<engine::Sprite>(layout(), "Sprite_3", stepPanel);
  bool birds = dress.goalType == kBirdsGoal;
  // Any goal type other than 1 keeps the picture that is already in the layout; on a hard level it
  // gets the hard water picture below.
  if (birds) goal->setTexture(kBirdsPicture);
  if (hardLevel == 1) {
    stepPanel->setTexture(kHardBoard);
    layoutChild<engine::Sprite>(layout(), "Sprite_2", mainPanel)->setTexture(kHardRibbon);
    goal->setTexture(birds ? kHardBirdsPicture : kHardWaterPicture);
  } else {
    layoutChild<engine::Node>(layout(), "Hard_16", mainPanel)->setVisible(false);
  }
}

engine::Vec2 StartLayer::atRest(engine::Vec2 inStepPanel) const {
  // At rest the main panel covers the layout's root one to one; the root carries the screen fit.
  engine::Size board = stepPanel->contentSize();
  engine::Vec2 anchor = stepPanel->anchor();
  // A node's position is that of its anchor, while points inside it count from its lower left
  // corner. For a board 600 wide with anchor 0.5 at x 360, the corner is at 360 - 300 = 60, so a
  // point at x 100 on the board lies at 160.
  engine::Vec2 corner{stepPanel->positionX() - anchor.x * board.width,
                      stepPanel->positionY() - anchor.y * board.height};
  // Going through the root, and not through the two panels, leaves out any scale that the opening
  // motion gives them at this moment.
  return toLocal(layout().toWorld({corner.x + inStepPanel.x, corner.y + inStepPanel.y}));
}

void StartLayer::hasVideoCallback(int available, int) {
  if (available == 1) {
    wobbleForever(*videoPlayButton);
    SDKUtil::getInstance().addUserEvent("event", "show_video_playgame");
    return;
  }
  // Reached for any value but 1. Nothing here undoes these changes, so a later call with 1 would
  // not bring the video button back.
  videoPlayButton->setVisible(false);
  videoPlayButton->setTouchEnabled(false);
  playButton->setPositionX(kPlayAloneX);
  playButton->loadNormal(kPlayAlonePicture);
  playButton->loadPressed(kPlayAlonePicture);
  playButton->setContentSize(kPlayAloneSize);
  layoutChild<engine::Node>(layout(), "Play_7", playButton)->setPositionX(kPlayAloneWordX);
}

void StartLayer::reFreshUI() {
  for (int index = 0; index < kPreLevelPropCount; ++index) refreshSlot(index);
}

void StartLayer::refreshSlot(int index) {
  const PreLevelProp& prop = preLevelProp(index);
  auto frame = layoutChild<engine::ui::Button>(layout(), prop.frame, stepPanel);
  auto slot = layoutChild<engine::ui::Button>(layout(), prop.button, stepPanel);
  auto lock = layoutChild<engine::Node>(layout(), "ju1", frame.get());
  auto buyMark = layoutChild<engine::Node>(layout(), "Sprite_9", slot.get());
  auto takenMark = layoutChild<engine::Node>(layout(), "Sprite_10", slot.get());
  auto count = layoutChild<engine::Label>(layout(), "BitmapFontLabel_1", slot.get());

  // The highest level stands one below the level to be played next: a prop with unlock level 13
  // opens once the highest is 12.
  bool open = sdk_keys::kHighestLevel.get() >= prop.unlockLevel - 1;
  frame->setTouchEnabled(open);
  slot->setTouchEnabled(open);
  slot->setVisible(open);
  lock->setVisible(!open);

  int stock = prop.count.get();
  count->setString(std::to_string(stock));
  slot->setTag(index);
  buyMark->setTag(kBuyMarkTag + index);
  takenMark->setTag(kTakenMarkTag + index);
  frame->setTag(kSlotFrameTag + index);

  bool& taken = CommonTool::getInstance()->preLevelPropSelected[static_cast<size_t>(index)];
  // A choice cannot outlast its stock. Without this, commitStart would take one from a count of 0.
  // After it, exactly one of the three marks is set visible: the buy mark at 0, the count for an
  // unchosen prop in stock, the taken mark for a chosen one.
  if (stock < 1) taken = false;
  buyMark->setVisible(stock < 1);
  count->setVisible(stock >= 1 && !taken);
  takenMark->setVisible(stock >= 1 && taken);
  onTap(*slot, [this, index] { tapSlot(index); });
  onTap(*frame, [this, index] { tapSlot(index); });
}

void StartLayer::tapSlot(int index) {
  const PreLevelProp& prop = preLevelProp(index);
  // An empty slot sells the prop; it stays empty until the purchase posts "propChange".
  if (prop.count.get() < 1) {
    addChild(FuZhuDaoJuLayer::createWithType(index, prop.offer), FuZhuDaoJuLayer::kZ);
    return;
  }
  bool& taken = CommonTool::getInstance()->preLevelPropSelected[static_cast<size_t>(index)];
  // Only the flag changes; the stored count stays as it is until the level starts, so changing
  // one's mind costs nothing.
  taken = !taken;
  refreshSlot(index);
}

void StartLayer::propChange() {
  reFreshUI();
}

// Returning true means that the hand-over to the lives shop is already under way, so the caller
// must not start the level. During an unlimited-life period normalRegen is false and lives are
// never short.
bool StartLayer::lackLives() {
  LifeSystem& lives = *LifeSystem::getInstance();
  if (lives.getLife() >= kLifeCost || !lives.normalRegen) return false;
  button("Button_1")->setTouchEnabled(false);
  timeline().play(kLivesShortFrames.from, kLivesShortFrames.to, false);
  // The lives shop takes this popup's place.
  after(kLivesShopDelay, [this] {
    // removeFromParent may release the last reference to the popup; this one holds it until the
    // callback has finished. The opener has to be read before the removal, since afterwards there
    // is no parent.
    engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
    if (engine::Node* opener = parent()) opener->addChild(LifeLayer::create(), LifeLayer::kZ, kLivesShopTag);
    removeFromParent();
  });
  return true;
}

void StartLayer::play(bool paidByVideo) {
  if (!paidByVideo) playButton->setTouchEnabled(false);
  if (lackLives()) {
    choose();
    return;
  }
  if (paidByVideo) {
    SDKUtil& sdk = SDKUtil::getInstance();
    // Set before the video plays, because videoResult compares it to tell this popup's video from
    // another's. choose() is not called on this path until the reward arrives, so a video without
    // a reward does not use up the start.
    sdk.videoRequester = VIDEO_REQ_START;
    sdk.addUserEvent("event", "click_video_playgame");
    sdk.playVideo<StartLayer>(this, &StartLayer::playVideoCallBack, AD_RESTART);
    return;
  }
  if (!choose()) return;
  playSound(kPopupCloseSound);
  if (level >= kFirstMarkedLevel && level <= kLastMarkedLevel && !entry_keys::kPlayedLevel.get(level)) {
    entry_keys::kPlayedLevel.set(level, true);
  }
  addChild(LoadingLayers::createWithType(LOADING_LEAVE, chapterOf(level)), kCurtainZ);
  after(kCurtainSeconds, [this] {
    // Copied because removeFromParent may destroy the popup, and its level with it. Nothing after
    // the removal may touch a member.
    int entered = level;
    removeFromParent();
    SDKUtil::getInstance().FireNewEvent("level_start", "level", entered);
    engine::Director::instance().replaceScene(GameLoadingScene::createSceneWithLevel(entered));
    LifeSystem::getInstance()->addLife(-kLifeCost);
  });
  // Runs now, a second before the callback above, while the carousel is still there to be read.
  commitStart();
}

void StartLayer::videoResult() {
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_START) playVideoCallBack();
}

void StartLayer::playVideoCallBack() {
  // Two routes lead here, the callback handed to playVideo and the notice through videoResult. The
  // start goes on only when choose() grants it; otherwise no prop or life is spent.
  if (!choose()) return;
  SDKUtil::getInstance().addUserEvent("event", "video_start");
  addChild(LoadingLayers::createWithType(LOADING_LEAVE, chapterOf(level)), kCurtainZ);
  // The level is captured by value and this is not captured, so the callback does not depend on
  // the popup.
  after(kCurtainSeconds, [entered = level] {
    LifeSystem::getInstance()->addLife(-kLifeCost);
    engine::Director::instance().replaceScene(GameLoadingScene::createSceneWithLevel(entered));
    AnimationPool::getInstance().videoStartBonus = true;
  });
  commitStart();
}

void StartLayer::commitStart() {
  gift_keys::kPlayTimes.add(1);
  CommonTool& tool = *CommonTool::getInstance();
  for (int index = 0; index < kPreLevelPropCount; ++index) {
    if (!tool.preLevelPropSelected[static_cast<size_t>(index)]) continue;
    const StoredInt& count = preLevelProp(index).count;
    // One is taken for each chosen prop: 3 in stock become 2. The flags themselves are not cleared
    // here.
    count.set(count.get() - 1);
  }
  auto page = static_cast<int>(petPageView->currentPageIndex());
  // Pages 1 to kPetCount match the pet numbers, while the stored choice counts from 0: page 3 is
  // saved as 2. A locked pet, page 0 or a page past the last pet falls back to the stored choice.
  if (page >= 1 && page <= kPetCount && kPetUnlocked.get(page)) {
    tool.selectedPet = page - 1;
    entry_keys::kNextChoosePet.set(page - 1);
  } else {
    tool.selectedPet = entry_keys::storedPetChoice();
  }
}

// The popup stops listening as soon as it leaves the scene, even if something still holds a
// reference to it.
void StartLayer::onExit() {
  auto& notices = engine::NotificationCenter::instance();
  notices.remove(this, std::string(kPropChange));
  notices.remove(this, "Buy_Pet");
  notices.remove(this, kVideoCallback);
  SDKUtil::getInstance().hideBanner(BANNER_BOTTOM);
  BaseLayer::onExit();
}

}  // namespace quintaro
