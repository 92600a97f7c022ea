// The map's bars: the lives, coins and diamonds with the time to the next life, the shortcut
// buttons, the slot machine's free-spin countdown, the newcomer pack's window and the badges.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/map/bars/bar_keys.h"
#include "core/map/screen/level_scene.h"
#include "core/rewards/achievements/guan_qia_chengjiu.h"
#include "core/rewards/daily30/daily30_layer.h"
#include "core/rewards/spin/spin_layer.h"
#include "core/services/achievement_system.h"
#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/global_schedule.h"
#include "core/services/life_system.h"
#include "core/shop/lives/diamond_video_layer.h"
#include "core/shop/lives/life_layer.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/button.h"
#include "core/ui/countdown.h"
#include "core/ui/layout_child.h"
#include "core/ui/reward_types.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "level/popups/set_layer.h"
#include "level/rules/pet_keys.h"
#include "sdk/sdk_keys.h"

namespace quintaro {
namespace {

constexpr std::string_view kBarsLayout = "CSBs/LevelsSceneUI.csb";
constexpr int kBarsZ = 100;
constexpr int kLoopFrom = 200;
constexpr int kLoopTo = 408;

/// The buttons that stay under the top edge of tall screens.
constexpr std::array<std::string_view, 8> kTopGroup{"Button_4_0", "Button_5",  "Button_4",  "Button_2",
                                                    "Button_3",   "Button_15", "Button_11", "Button_11_0"};

constexpr std::string_view kCountFont = "CSBs/CommonRecouse/fonttt.fnt";
constexpr float kCountScale = 0.5f;
constexpr std::string_view kLivesFull = "CSBs/Shangdian/yiman.png";
constexpr std::string_view kNewcomerSmallFace = "1yuanlibao.png";
constexpr std::string_view kLevelPassFace = "CSBs/LevelButtons/chuang.png";
/// Shown in place of the lives count during an unlimited-life period: the font draws it as infinity.
constexpr std::string_view kUnlimited = "f";

constexpr int kPetElf = 4;
constexpr int kGiftPackFromLevel = 22;
constexpr int kPetOfferAfterLevel = 28;
constexpr int kDailyFromNextLevel = 5;
constexpr int kLastLevel = 400;
constexpr int kFullLives = 30;
// Twenty minutes of counted play earn a free spin.
constexpr int kFreeSpinSeconds = 1200;
constexpr int kSecondsPerHour = 3600;
/// Pages that count towards the milestone badge, and the stars of one milestone.
constexpr int kMilestonePages = 8;
constexpr int kStarsPerMilestone = 40;
constexpr float kSettingsPanelFromRight = 154;
constexpr float kSettingsPanelY = 30;

constexpr std::string_view kNewcomerBought = "6YUAN_BUY";

// One round takes 2 + 4 × 0.35 + 0.2 = 3.6 seconds and ends at scale 1, so it can repeat without a
// jump.
engine::Ref<engine::FiniteAction> packPulse() {
  return engine::sequence(engine::delay(2), engine::scaleTo(0.35f, 1.1f), engine::scaleTo(0.35f, 1),
                          engine::scaleTo(0.35f, 1.1f), engine::scaleTo(0.35f, 1), engine::delay(0.2f));
}

// One round takes 2.4 seconds and ends at scale 1 and rotation 0. Stopped part way, it can leave
// the button swollen or tilted, so whoever stops it has to reset both.
engine::Ref<engine::FiniteAction> spinWobble() {
  return engine::sequence(engine::scaleTo(1, 1.2f), engine::scaleTo(1, 1), engine::rotateTo(0.2f, 20),
                          engine::rotateTo(0.2f, 0));
}

void setCount(engine::Label& label, int value) {
  label.setString(fmt::format("{}", value));
}

void showPair(engine::Node& icon, engine::Label& label, bool on) {
  icon.setVisible(on);
  label.setVisible(on);
}

// Attaches the handlers and decides which buttons show at the start. It works through hudNode and
// the button fields of the map, so setUpBars has to fill those first. The handlers hold the map by
// reference, which fits because the bars are its children.
void setUpBarButtons(LevelScene& map) {
  const engine::LayoutRoot& bars = *map.hudNode;
  auto buttonNamed = [&bars](std::string_view name) { return layoutChild<engine::ui::Button>(bars, name); };
  int highest = sdk_keys::kHighestLevel.get();
  // Held at 400 once the last level is reached, so it never names a level that does not exist.
  int next = highest < kLastLevel ? highest + 1 : kLastLevel;

  onButton(*map.achievementsButton, [&map] {
    map.addChild(GuanQiaChengJiu::create(), GuanQiaChengJiu::kZ, LevelScene::kAchievementsTag);
  });
  onButton(*buttonNamed("Button_13"), [&map] { map.openDaily(); });
  onButton(*map.thirtyDayButton,
           [&map] { map.addChild(Daily30Layer::create(), LevelScene::kPopupZ, LevelScene::kDailyTag); });
  onButton(*buttonNamed("Button_5"),
           [&map] { map.addChild(LifeLayer::create(), LevelScene::kPopupZ, LevelScene::kShopTag); });
  // The coins counter opens the shop on the deals down at the coin packs, the diamonds counter on
  // the diamond packs.
  onButton(*buttonNamed("Button_4_0"), [&map] {
    map.addChild(ShopLayer::createWithType(ShopLayer::kDealsAtBottom), LevelScene::kPopupZ,
                 LevelScene::kShopTag);
  });
  onButton(*buttonNamed("Button_4"), [&map] {
    map.addChild(ShopLayer::createWithType(ShopLayer::kDiamondTab), LevelScene::kPopupZ,
                 LevelScene::kShopTag);
  });
  onButton(*buttonNamed("Button_2"), [&map] { map.openGifts(GIFT_LUXURY); });
  onButton(*map.giftButton, [&map] {
    // Chosen at the time of the tap from the flags that showNewcomerWindow and gift6Change keep.
    // The small pack goes before the newcomer pack, since both flags are true while its window is
    // open; the level pass is what remains.
    map.openGifts(map.newcomerSmallOpen  ? GIFT_NEWCOMER_SMALL
                  : map.newcomerPackOpen ? GIFT_NEWCOMER
                                         : GIFT_LEVEL_PASS);
  });
  onButton(*map.petOfferButton, [&map] {
    // An elf bought on a sale that was closed before its rewards were shown is not sold again.
    if (kPetUnlocked.get(kPetElf)) {
      map.petOfferButton->setVisible(false);
      return;
    }
    map.openPetSale();
  });
  onButton(
      *map.spinButton, [&map] { openSpinLayer(map); }, Feedback::None);
  onButton(*buttonNamed("Button_1"), [&map] {
    engine::Size visible = engine::Director::instance().visibleSize();
    auto settings = SetLayer::create(SetLayer::kOnMap);
    // The layout fills the screen with its board in the middle: placed by its own corner, the
    // panel would lie off the screen, so the board's corner goes where the panel's would.
    settings->placeBoardCorner({visible.width - kSettingsPanelFromRight, kSettingsPanelY});
    map.addChild(settings, SetLayer::kZ, SetLayer::kTag);
  });

  // These four are judged once, when the bars are set up. Button_2 shows from a highest level of
  // 22, the pet offer from 29 because its test is strict, and the daily button from 4, where the
  // next level is 5.
  buttonNamed("Button_2")->setVisible(highest >= kGiftPackFromLevel);
  map.petOfferButton->setVisible(!kPetUnlocked.get(kPetElf) && highest > kPetOfferAfterLevel);
  map.spinButton->setVisible(bar_keys::kSpinButtonVisible.get() && bar_keys::kLittleGame.get());
  buttonNamed("Button_13")->setVisible(next >= kDailyFromNextLevel);
  // The video offers are kept out of the bars.
  engine::ui::Button* diamondVideo = buttonNamed("Button_11").get();
  engine::ui::Button* freeVideos = buttonNamed("Button_11_0").get();
  diamondVideo->setVisible(false);
  freeVideos->setVisible(false);
  onButton(*diamondVideo, [&map, diamondVideo, freeVideos] {
    map.addChild(GuangGaoVideoLayer::create(), GuangGaoVideoLayer::kZ, GuangGaoVideoLayer::kMapTag);
    // Once the video has paid, neither offer shows again.
    engine::NotificationCenter::instance().observe(static_cast<engine::Node*>(&map), "videodiamonds",
                                                   [diamondVideo, freeVideos](std::string_view) {
                                                     diamondVideo->setVisible(false);
                                                     freeVideos->setVisible(false);
                                                   });
  });
  onButton(*freeVideos, [freeVideos] {
    // Touch goes off before the resets, so a quick second tap does not run them again.
    freeVideos->setTouchEnabled(false);
    GlobalSchedule::resetlife();
    GlobalSchedule::resetdiamon();
  });
}

void showLives(LevelScene& map) {
  LifeSystem& life = *LifeSystem::getInstance();
  // Hidden up front because the unlimited branch returns early and would otherwise leave the mark
  // from an earlier refresh on show.
  map.livesFullSprite->setVisible(false);
  if (!life.normalRegen) {
    map.livesCountdownLabel->setVisible(true);
    // regenSeconds counts upwards here: 600 seconds into a period of 3600, the label shows the
    // 3000 that are left.
    map.livesCountdownLabel->setString(countdownText(life.unlimitedSeconds - life.regenSeconds));
    map.livesCountLabel->setString(kUnlimited);
    return;
  }
  // Both parts are needed. A clock at 0 alone may go with missing lives, and 30 points with the
  // clock still running keep the countdown on show.
  bool full = life.regenSeconds == 0 && life.getLife() >= kFullLives;
  map.livesCountdownLabel->setVisible(!full);
  map.livesFullSprite->setVisible(full);
  if (!full) {
    // With the clock at 0 and lives missing, the wait shown is zero and not a whole
    // secondsPerLife. If a life took 300 seconds, 100 on the clock would show 200.
    map.livesCountdownLabel->setString(
        minutesText(life.regenSeconds == 0 ? 0 : life.secondsPerLife - life.regenSeconds));
  }
  setCount(*map.livesCountLabel, life.getLife());
}

// Called again on each refresh, it compares the present state with spinReady, so the wobble is
// started or stopped just when the state changes. The text is rewritten every time while the
// player waits.
void showSpinCountdown(LevelScene& map) {
  int played = GlobalSchedule::getPlayTimes();
  auto alert = layoutChild<engine::Node>(*map.hudNode, "tishi1", map.spinButton.get());
  // At 1100 seconds played the label shows the remaining 100; from 1200 on the countdown is hidden
  // and the button wobbles.
  bool ready = played >= kFreeSpinSeconds;
  showPair(*map.spinCountdownIcon, *map.spinCountdownLabel, !ready);
  if (!ready) {
    // A save may hold a count below nothing: the wait shown is never more than the whole of it.
    map.spinCountdownLabel->setString(minutesText(kFreeSpinSeconds - std::max(played, 0)));
    if (map.spinReady) {
      map.spinReady = false;
      // The wobble may be cut off anywhere in its round, so scale and rotation are put back by
      // hand.
      map.spinButton->stopAllActions();
      map.spinButton->setScale(1);
      map.spinButton->setRotation(0);
      alert->setVisible(false);
    }
  } else if (!map.spinReady) {
    // Without this flag each refresh would add one more endless wobble to the button.
    map.spinReady = true;
    map.spinButton->runAction(engine::repeatForever(spinWobble()));
    alert->setVisible(true);
  }
}

void showNewcomerWindow(LevelScene& map) {
  // Read from the store on every refresh, so the stored key has the last word over what
  // gift6Change put in the field.
  map.newcomerPackOpen = bar_keys::kNewcomerPackOnSale.get();
  // A first play that was never recorded counts as long ago: the window is over.
  std::optional<int64_t> firstPlay = keys::kFirstPlayTime.get();
  // Widened before the multiplication, so the product is worked out in 64 bits.
  int64_t window = static_cast<int64_t>(map.giftHours) * kSecondsPerHour;
  int64_t remaining = firstPlay ? *firstPlay + window - CommonTool::getTime_t() : 0;
  // With giftHours at 24 the window is 86400 seconds, and a first play one hour ago leaves 82800.
  // The upper bound closes the window when the first play lies ahead of the clock, for instance
  // after the clock was set back; it also keeps it closed in the very second of the first play.
  bool open = map.newcomerPackOpen && remaining > 0 && remaining < window;
  showPair(*map.giftCountdownIcon, *map.giftCountdownLabel, open);
  if (!open) {
    map.newcomerSmallOpen = false;
    return;
  }
  // The pictures are loaded once, when the window is first seen open; later refreshes change just
  // the countdown text.
  if (!map.newcomerSmallOpen) {
    map.newcomerSmallOpen = true;
    map.giftButton->loadNormal(kNewcomerSmallFace);
    map.giftButton->loadPressed(kNewcomerSmallFace);
  }
  // At this point remaining lies between 0 and the window, so it fits an int for any giftHours up
  // to 596523.
  map.giftCountdownLabel->setString(countdownText(static_cast<int>(remaining)));
}

}  // namespace

// Builds the bars and fills the fields that coinChange, the refresh steps and the button handlers
// use. It has to run once before startBarRefresh or any other method here that touches a label or
// button.
void LevelScene::setUpBars() {
  engine::Size visible = engine::Director::instance().visibleSize();
  hudNode = engine::layouts::createNode(kBarsLayout);
  addChild(hudNode, kBarsZ);
  hudTimeline = engine::layouts::createTimeline(kBarsLayout);
  hudTimeline->play(kLoopFrom, kLoopTo, true);
  hudNode->runAction(hudTimeline);

  const engine::LayoutRoot& bars = *hudNode;
  auto buttonNamed = [&bars](std::string_view name) { return layoutChild<engine::ui::Button>(bars, name); };
  // The layout has its own fixed height, so the top buttons are moved up by what the screen has
  // more. With 1560 visible and a layout of 1280 they rise by 280, while the other buttons keep
  // their distance from the bottom edge.
  float lift = visible.height - hudNode->contentSize().height;
  for (std::string_view name : kTopGroup) {
    auto button = buttonNamed(name);
    button->setPosition(button->position().x, button->position().y + lift);
  }

  auto coins = buttonNamed("Button_4_0");
  auto lives = buttonNamed("Button_5");
  auto diamonds = buttonNamed("Button_4");
  // Both counters have a child of this same name, so the parent passed last decides which label is
  // found.
  coinLabel = layoutChild<engine::Label>(bars, "BitmapFontLabel_6", coins.get());
  diamondLabel = layoutChild<engine::Label>(bars, "BitmapFontLabel_6", diamonds.get());
  coinChange();

  livesCountdownLabel = layoutChild<engine::Label>(bars, "BitmapFontLabel_7", lives.get());
  livesFullSprite = engine::Sprite::create(kLivesFull);
  // The full mark takes the countdown's place, which works because showLives never shows the two
  // together.
  livesFullSprite->setPosition(livesCountdownLabel->position());
  livesFullSprite->setVisible(false);
  lives->addChild(livesFullSprite);
  auto heart = layoutChild<engine::Node>(bars, "coin_2", lives.get());
  // Starts empty; the first showLives writes the count.
  livesCountLabel = engine::Label::createWithBitmapFont(kCountFont, "");
  livesCountLabel->setScale(kCountScale);
  livesCountLabel->setPosition(heart->contentSize().width / 2, heart->contentSize().height / 2);
  heart->addChild(livesCountLabel);

  giftButton = buttonNamed("Button_3");
  giftCountdownIcon = layoutChild<engine::Node>(bars, "daojishi_0", giftButton.get());
  giftCountdownLabel = layoutChild<engine::Label>(bars, "BitmapFontLabel_2_0", giftButton.get());
  giftButton->runAction(engine::repeatForever(packPulse()));
  spinButton = buttonNamed("Button_8");
  spinCountdownIcon = layoutChild<engine::Node>(bars, "daojishi", spinButton.get());
  spinCountdownLabel = layoutChild<engine::Label>(bars, "BitmapFontLabel_2", spinButton.get());
  achievementsButton = buttonNamed("Button_6");
  thirtyDayButton = buttonNamed("Button_10");
  petOfferButton = buttonNamed("Button_15");

  // Comes after the assignments above because it attaches handlers and sets visibility through
  // those fields.
  setUpBarButtons(*this);
  auto& notifications = engine::NotificationCenter::instance();
  // Both notices lead to the same refresh. It reads the balances from the store, so the payload
  // can be ignored.
  for (std::string_view name : {kCoinReward, kCoinChange}) {
    notifications.observe(static_cast<engine::Node*>(this), std::string(name),
                          [this](std::string_view) { coinChange(); });
  }
  notifications.observe(static_cast<engine::Node*>(this), std::string(kNewcomerBought),
                        [this](std::string_view) { gift6Change(); });
}

void LevelScene::startBarRefresh() {
  // Called by hand once, since the scheduled step first comes a second later and the labels would
  // be empty or out of date until then.
  lifeJump(0);
  schedule(
      "lifeJump", [this](float dt) { lifeJump(dt); }, 1);
}

void LevelScene::lifeJump(float /*dt*/) {
  // Each part works out its values from the current state and does not count down by the passed
  // time, so a late or skipped step causes no drift.
  showLives(*this);
  showSpinCountdown(*this);
  showNewcomerWindow(*this);
  reflashTishi();
}

void LevelScene::hideSpinCountdown() {
  // Lasts until the next lifeJump, which shows the pair again if the free spin is not ready.
  showPair(*spinCountdownIcon, *spinCountdownLabel, false);
}

void LevelScene::reflashTishi() {
  AchievementSystem& achievements = *AchievementSystem::getInstance();
  int waiting = 0;
  for (int page = 1; page <= kMilestonePages; ++page) {
    Level_TARGET_SYSTEM counts = achievements.getLevelSystemWithType(page);
    // Whole division drops stars short of a milestone: 95 stars make 2, and with 1 already
    // collected the page adds 1 to the badge. Pages count from 1.
    waiting += counts.star / kStarsPerMilestone - counts.starHaveGet;
  }
  auto badge = layoutChild<engine::Node>(*hudNode, "tishi2", achievementsButton.get());
  auto label = layoutChild<engine::Label>(*hudNode, "BitmapFontLabel_3", achievementsButton.get());
  // A sum of 0 or less hides the badge and its number together; the text is still written below,
  // but nobody sees it.
  showPair(*badge, *label, waiting >= 1);
  setCount(*label, waiting);
  layoutChild<engine::Node>(*hudNode, "tishi1", thirtyDayButton.get())
      ->setVisible(CommonTool::isDaily30Ready());
}

void LevelScene::coinChange() {
  // Both balances are rewritten whichever one changed, so callers need not say which it was.
  setCount(*coinLabel, kCoinBalance.get());
  setCount(*diamondLabel, kDiamondBalance.get());
}

void LevelScene::gift6Change() {
  // Changes the field and the picture at once. newcomerSmallOpen is left to the next
  // showNewcomerWindow, which clears it when the stored sale flag is off.
  newcomerPackOpen = false;
  giftButton->loadNormal(kLevelPassFace);
  giftButton->loadPressed(kLevelPassFace);
}

}  // namespace quintaro
