/*
 * Stores a won level, pays its coins and leads on to the world map. The popup is built hidden; its
 * public fields have to be filled before reset(), which reads them to store progress and choose
 * the reward, and reset() has to precede showAction(), which pays by returnLevelType. From there
 * timers carry the presentation: playStars() picks a frame range by star count, showRepeat() frees
 * Next, and onNext() shuts the curtain and replaces the scene. The coin label's text doubles as
 * the record of whether the video's extra was paid.
 */
#include "level/popups/win_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/services/achievement_system.h"
#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/life_system.h"
#include "core/services/sound.h"
#include "core/ui/loading_layers.h"
#include "core/ui/reward_types.h"
#include "core/ui/screen_routes.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/popups/fly_coin_layer.h"
#include "level/popups/win_keys.h"
#include "level/screen/chapter.h"
#include "sdk/placements.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/WinLayer.csb";
constexpr int kCoinsZ = 99999;
constexpr int kCurtainZ = 20000;
/// The dim over the level behind the popup, as under every popup.
constexpr std::string_view kShade = "BG/commonBg.png";
constexpr int kShadeZ = 0;

// Indexed by stars shown minus one. The three-star range ends at 190, where the settling range
// begins.
constexpr FrameRange kStarFrames[3] = {{0, 80}, {0, 100}, {0, 190}};
constexpr FrameRange kSettleFrames{190, 270};
constexpr FrameRange kWaitFrames{280, 400};
constexpr FrameRange kCloseFrames{420, 440};

constexpr int kFirstWinCoins = 100;
constexpr int kReplayCoins = 10;
constexpr std::string_view kFirstWinText = "+100";
constexpr std::string_view kReplayText = "+10";
// These are the extra coins, not the total: 100 already paid plus 200 makes the +300 shown, and 10
// plus 20 makes +30.
constexpr int kVideoFirstWinCoins = 200;
constexpr int kVideoReplayCoins = 20;
constexpr std::string_view kVideoFirstWinText = "+300";
constexpr std::string_view kVideoReplayText = "+30";
constexpr int kLivesBack = 5;
constexpr int kWaterTaskAmount = 6;
constexpr int kFreeBirds = 1;

constexpr float kTurnSeconds = 5;
constexpr float kVideoCheckDelay = 0.1f;
constexpr float kCoinsDelay = 1.4f;
constexpr float kLightToLoop = 1.4f;
constexpr float kLightShrink = 0.5f;
constexpr float kCurtainDelay = 0.1f;
/// The closing curtain shuts before the map replaces the screen.
constexpr float kCurtainSeconds = 1;

/// When the little star of a star not kept is hidden, and when the waiting loop starts.
struct StarPlan {
  float hideLittleStar;
  float repeat;
};
// The 0 in the last entry is not a delay: with three stars playStars() hides no little star and
// does not read it.
constexpr StarPlan kStarPlans[3] = {{1.4f, 1.5f}, {1.7f, 2}, {0, 3.1f}};
constexpr std::string_view kStarSounds[3] = {"Sounds/popup_star1.mp3", "Sounds/popup_star2.mp3",
                                             "Sounds/popup_star3.mp3"};
constexpr float kStarSoundDelays[3] = {1, 1.25f, 1.5f};

constexpr std::string_view kWideNext = "CSBs/CommonRecouse/btn1.png";
constexpr engine::Size kWideNextSize{335, 145};
constexpr float kWideNextLabelX = 167;

// The turns add up to zero (4 - 8 + 8 - 4), so repeating it does not tilt the button for good. One
// round lasts 3 s, two of them at rest.
engine::Ref<engine::FiniteAction> wobble() {
  return engine::sequence(engine::delay(2), engine::rotateBy(0.2f, 4), engine::rotateBy(0.3f, -8),
                          engine::rotateBy(0.3f, 8), engine::rotateBy(0.2f, -4));
}

}  // namespace

engine::Ref<WinLayer> WinLayer::createWithLevel(int level) {
  auto popup = engine::make<WinLayer>();
  if (!popup->initWithLevel(level)) return nullptr;
  return popup;
}

WinLayer::~WinLayer() {
  // onExit() does this too, but initWithLevel() already subscribes, so a popup that never entered
  // the screen is covered here. A leftover observer would call into a destroyed object.
  engine::NotificationCenter::instance().removeAll(this);
}

bool WinLayer::initWithLevel(int levelNumber) {
  level = levelNumber;
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback),
                                                 [this](std::string_view) { videoResult(); });
  buildLayout();
  // Next is a choice, while the video is a plain tap, so watching it leaves Next available.
  onChoice(*nextButton_, [this] { onNext(); });
  onTap(*videoButton_, [this] { onVideo(); });
  buildIdleChest();
  after(kVideoCheckDelay, [this] { hasVideoCallback(SDKUtil::getInstance().hasVideo()); });
  return true;
}

void WinLayer::buildLayout() {
  openLayout(kLayout, {.open = {}, .close = kCloseFrames, .openSound = {}});
  auto shade = engine::Sprite::create(kShade);
  engine::Size visible = engine::Director::instance().visibleSize();
  shade->setScale(visible.width / shade->contentSize().width, visible.height / shade->contentSize().height);
  shade->setPosition(visible.width / 2, visible.height / 2);
  addChild(shade, kShadeZ);
  light_ = child("WinLight_12");
  panel_ = child("Panel_1");
  board_ = child("winbg_1");
  // The index is the order in which stars are won, which differs from the layout's numbering: the
  // second is startStar3_20. playStars() hides from the end, so a two-star win loses
  // startStar2_19.
  bigStars_[0] = child("startStar1_18");
  bigStars_[1] = child("startStar3_20");
  bigStars_[2] = child("startStar2_19");
  for (int i = 0; i < 3; ++i) littleStars_[i] = child(fmt::format("littlestar_{}", i + 1));
  scoreLabel_ = child<engine::Label>("BitmapFontLabel_1");
  coinLabel_ = child<engine::Label>("BitmapFontLabel_12");
  levelLabel_ = child<engine::Label>("BitmapFontLabel_6");
  coinMarker_ = child("jin");
  nextButton_ = button("Button_4");
  nextLabel_ = child("Next_1");
  videoButton_ = button("Button_1");
  panelLabel_ = child<engine::Label>("BitmapFontLabel_12_0");
  barFrame_ = child("Sprite_3");
  chestMarker_ = child("Sprite_2");

  // What is hidden here returns in showAction(), except the light, which waits for showRepeat().
  // Next takes no touches until showRepeat(), and the video button is off until hasVideoCallback()
  // finds a video.
  light_->setVisible(false);
  for (auto& star : bigStars_) star->setVisible(false);
  board_->setVisible(false);
  panel_->setVisible(false);
  nextButton_->setTouchEnabled(false);
  videoButton_->setEnabled(false);
  child("guang")->runAction(engine::repeatForever(engine::rotateBy(kTurnSeconds, 360)));
}

void WinLayer::onExit() {
  engine::NotificationCenter::instance().removeAll(this);
  SDKUtil::getInstance().hideBanner(BANNER_BOTTOM);
  // Has to be set before the base class exits: coins still held are granted as the popup goes, and
  // their function reads this flag to credit the balance instead of starting a flight.
  leaving_ = true;
  Popup::onExit();
}

void WinLayer::hasVideoCallback(int available, int) {
  nextButton_->setVisible(true);
  if (available) {
    videoButton_->setVisible(true);
    videoButton_->setEnabled(true);
    videoButton_->runAction(engine::repeatForever(wobble()));
    return;
  }
  videoButton_->setVisible(false);
  centreNext();
  nextButton_->loadTextures(kWideNext, kWideNext, {});
  nextButton_->setContentSize(kWideNextSize);
  nextLabel_->setPositionX(kWideNextLabelX);
}

// Puts Next midway between the two buttons: at 200 and 520 it goes to 360. It suits one call, as a
// second would start from the moved button and give 440. The video button's position is still
// needed after it is hidden.
void WinLayer::centreNext() {
  // Whole points before halving, as the layout's buttons stand.
  auto sum = static_cast<int>(nextButton_->position().x + videoButton_->position().x);
  nextButton_->setPositionX(static_cast<float>(sum / 2));  // NOLINT(bugprone-integer-division): whole points
}

void WinLayer::reset() {
  engine::log::info("WinLayer reset");
  if (auto board = AnimationPool::getInstance().liveBoard.lock(); board && board->lowStepsBackground)
    board->lowStepsBackground->setVisible(false);
  if (level >= 1 && level <= kTrackedFirstLevels && !kLevelCompleted.get(level))
    kLevelCompleted.set(level, true);
  levelLabel_->setString(fmt::format("{}", level));
  SDKUtil::getInstance().finishLevel(level);

  AchievementSystem& achievements = *AchievementSystem::getInstance();
  // Pages hold 40 levels: level 40 gives page 1, level 41 page 2.
  int page = mapPage(level);
  // Read before the new stars are stored below, as both the first-win test and the gain compare
  // against the old value.
  int oldStars = kLevelStars.get(level);
  // A first win needs no stored stars, a level above the highest reached, and one no higher than
  // 400. With the highest at 12, winning level 12 or lower pays as a replay even if its stars read
  // 0.
  bool firstWin = oldStars == 0 && sdk_keys::kHighestLevel.get() < level && level <= kLastLevel;
  if (firstWin) {
    returnLevelType = kFirstWin;
    sdk_keys::kHighestLevel.set(level);
    achievements.addTask(TASK_COMPLETE_LEVEL, 1);
    achievements.addAchievement(ACHIEVE_COMPLETE_LEVEL, 1);
    kPageFinished.add(page, 1);
    coinLabel_->setString(kFirstWinText);
  } else {
    returnLevelType = kReplayWin;
    coinLabel_->setString(kReplayText);
  }
  LifeSystem::getInstance()->addLife(kLivesBack);

  // Only an improvement counts: going from 1 star to 3 adds 2 to the achievement and the page,
  // while an equal or poorer result changes nothing, so the stored value stays the best.
  if (stars > oldStars) {
    // A save may hold a level's stars below nothing: none of them were earned.
    int gained = stars - std::max(oldStars, 0);
    achievements.addAchievement(ACHIEVE_GET_STARS, gained);
    kPageStars.add(page, gained);
    kLevelStars.set(level, stars);
  }
  // Birds are credited as counted by the board; any other game type earns a fixed 6, whatever was
  // collected.
  if (gameType == kFreeBirds)
    achievements.addTask(TASK_SAVE_BIRDS, birdsSaved);
  else
    achievements.addTask(TASK_GET_WATER, kWaterTaskAmount);
  achievements.addTask(TASK_DROP_BUBBLES, bubblesDropped);

  engine::NotificationCenter::instance().observe(this, std::string(kLibaoClose),
                                                 [this](std::string_view) { closeBox(); });
  buildPanel();
  wintask();
}

void WinLayer::showAction() {
  engine::log::info("WinLayer showAction");
  engine::Audio::instance().stopMusic();
  playSound("Sounds/WinEff.mp3");
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.FireNewEvent("level_success", "level", level);
  sdk.addBannerEvent(AD_EXIT);
  ++CommonTool::getInstance()->levelWinCounter;

  for (auto& star : bigStars_) star->setVisible(true);
  board_->setVisible(true);
  panel_->setVisible(true);
  playStars();
  // Held from now: should the popup go before they set off, the coins are credited as it goes.
  int coins = returnLevelType == kFirstWin ? kFirstWinCoins : kReplayCoins;
  // The way of paying is decided when the grant runs, not now: normally the coins fly after 1.4 s,
  // but once onExit() has set leaving_ they go straight to the balance.
  int held = holdGrant([this, coins] {
    if (leaving_)
      kCoinBalance.add(coins);
    else
      flyCoins(coins);
  });
  after(kCoinsDelay, [this, held] { makeGrant(held); });

  displayedScore = 0;
  counting_ = true;
  scheduleUpdate();
}

void WinLayer::playStars() {
  // Keeps the indexes within the three-entry tables: 0 stars are presented as one, more than three
  // as three. Two stars play frames 0 to 100 with two sounds, hide the second little star at 1.7 s
  // and call showRepeat() at 2 s.
  int kept = std::clamp(stars, 1, 3);
  const FrameRange& range = kStarFrames[kept - 1];
  timeline().play(range.from, range.to, false);
  // The stars not won, and their little stars, stay hidden; the little star of the last star
  // won goes once its burst is over.
  for (int i = kept; i < 3; ++i) {
    // showAction() has just made all big stars visible, so this hiding has to come after it.
    bigStars_[i]->setVisible(false);
    littleStars_[i]->setVisible(false);
  }
  const StarPlan& plan = kStarPlans[kept - 1];
  if (kept < 3) {
    // A plain pointer is enough here, because littleStars_ holds the node for as long as the popup
    // exists.
    engine::Node* little = littleStars_[kept - 1].get();
    after(plan.hideLittleStar, [little] { little->setVisible(false); });
  }
  after(plan.repeat, [this] { showRepeat(); });
  for (int i = 0; i < kept; ++i) {
    std::string_view sound = kStarSounds[i];
    after(kStarSoundDelays[i], [sound] { playSound(sound); });
  }
}

void WinLayer::update(float) {
  if (counting_) countUp();
}

// Runs once per update, in steps that grow with the number. For a score of 2350 it shows 10 to 100
// by tens, 200 to 1000 by hundreds, then 2000 and 3000; the next update finds 3000 above the score
// and writes 2350. displayedScore itself stays at 3000.
void WinLayer::countUp() {
  if (displayedScore > score) {
    scoreLabel_->setString(fmt::format("{}", score));
    return;
  }
  displayedScore += displayedScore < 100 ? 10 : displayedScore < 1000 ? 100 : 1000;
  scoreLabel_->setString(fmt::format("{}", displayedScore));
}

void WinLayer::showRepeat() {
  // Next opens up as the settling range starts, not when the loop does, so the player can leave
  // 1.4 s earlier.
  nextButton_->setTouchEnabled(true);
  timeline().play(kSettleFrames.from, kSettleFrames.to, false);
  after(kLightToLoop, [this] {
    timeline().play(kWaitFrames.from, kWaitFrames.to, true);
    light_->setVisible(true);
    light_->runAction(engine::repeatForever(engine::rotateBy(kTurnSeconds, 360)));
  });
}

engine::Vec2 WinLayer::coinStart() const {
  // The marker's position is relative to the layout; adding the layout's own position gives a
  // point in the popup, where flyCoins() adds the coin layer.
  return coinMarker_->position() + layout().position();
}

void WinLayer::flyCoins(int amount) {
  addChild(FlyCoinLayer::createWithCoin(amount, coinStart()), kCoinsZ);
}

void WinLayer::onNext() {
  // Comes first, so that it cannot stop anything started below for the closing.
  stopAllActions();
  if (CommonTool::getInstance()->levelWinCounter != 0) SDKUtil::getInstance().hideNative(AD_SUCCESS);
  light_->runAction(engine::scaleTo(kLightShrink, 0));
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  if (level >= 1 && level <= kTrackedFirstLevels && !kLevelLeftByNext.get(level))
    kLevelLeftByNext.set(level, true);
  nextButton_->setTouchEnabled(false);
  // The world map takes over from the closing curtain.
  after(kCurtainDelay, [this] {
    addChild(LoadingLayers::createWithType(LOADING_LEAVE, chapterOf(level)), kCurtainZ);
    // Nested, so its second counts from the curtain's appearance: the scene is replaced about 1.1
    // s after the tap. The popup's level and stars are read at that moment, so neither may change
    // in between.
    after(kCurtainSeconds, [this] {
      engine::Director::instance().replaceScene(
          worldMapScene(static_cast<LEVEL_TYPE>(returnLevelType), level, stars));
    });
  });
}

void WinLayer::onVideo() {
  SDKUtil& sdk = SDKUtil::getInstance();
  // Set before the video is played, because videoResult() compares it to tell whether the answer
  // belongs to this popup.
  sdk.videoRequester = VIDEO_REQ_WIN_COINS;
  sdk.playVideo<WinLayer>(this, nullptr, AD_DOUBLECOIN, true);
  // Hidden at the tap, whatever the video's outcome, so it cannot be asked for twice; Next then
  // takes the middle.
  videoButton_->setVisible(false);
  centreNext();
  sdk.addUserEvent("event", "click_video_doubleCoin");
}

void WinLayer::videoResult() {
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_WIN_COINS) playVideoCallBack();
}

void WinLayer::playVideoCallBack() {
  SDKUtil::getInstance().addUserEvent("event", "video_doubleCoin");
  // The label decides both the amount and whether it is still due. After +100 has become +300
  // neither text matches, so a second answer flies no coins. Changing how reset() writes these
  // texts would break the match.
  std::string shown = coinLabel_->string();
  if (shown == kFirstWinText) {
    flyCoins(kVideoFirstWinCoins);
    coinLabel_->setString(kVideoFirstWinText);
  } else if (shown == kReplayText) {
    flyCoins(kVideoReplayCoins);
    coinLabel_->setString(kVideoReplayText);
  }
}

}  // namespace quintaro
