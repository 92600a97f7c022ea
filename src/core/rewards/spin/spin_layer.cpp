/*
 * Runs the slot machine popup: a free spin once enough play time has passed, and one more for
 * watching a video after a loss. A spin restarts the wait, draws the result, sets its prize aside
 * as a held grant, and only then starts the reels, which merely act out what is already decided.
 * When the last reel's final action ends, the held grant is paid or the no-gift panel offers the
 * video. Closing and the map's back key are blocked while the reels run.
 */
#include "core/rewards/spin/spin_layer.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/map_hooks.h"
#include "core/rewards/spin/spin_keys.h"
#include "core/services/achievement_system.h"
#include "core/services/global_schedule.h"
#include "core/services/sound.h"
#include "core/ui/countdown.h"
#include "core/ui/design_size.h"
#include "core/ui/get_reward_layers.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/base/clock.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/placements.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Laohuji.csb";
constexpr FrameRange kOpenFrames{0, 15};
constexpr FrameRange kLoopFrames{15, 130};
constexpr float kLoopAfter = 0.25f;
constexpr std::string_view kNoGiftLayout = "CSBs/no_gift.csb";
constexpr FrameRange kNoGiftFrames{0, 37};
constexpr float kNoGiftWidth = 720;
constexpr int kNoGiftZ = 200;
constexpr float kGlowTurnSeconds = 7;
constexpr int kRewardZ = 1000;

constexpr std::string_view kSheet = "GameUI.plist";
constexpr std::string_view kSheetTexture = "GameUI.png";
/// The pictures of a reel's strip, repeating: icon j shows kStrip[j % 4].
constexpr std::array<std::string_view, 4> kStrip{"spinHeart.png", "zuanshi.png", "zha.png", "Coin.png"};
constexpr float kFirstIconY = -20;
/// An icon that has run this far below its reel goes back to the top of the strip.
constexpr float kWrapBelow = -200;

constexpr std::string_view kSpinSound = "Sounds/spin_2.mp3";
constexpr std::string_view kNoPrizeSound = "Sounds/spin_3.mp3";
constexpr float kPrizeBackKeySeconds = 2;
constexpr int kInterstitialAfterLevel = 5;

/// A draw of 0 to 399 falls on one of four symbols, a hundred each.
constexpr int kDrawRange = 400;
constexpr int kDrawPerSymbol = 100;
/// What a video re-spin that would lose stops at: a pair of coins.
constexpr std::array<int, 3> kRespinResults{2, 0, 2};

/// The run of reel i: 1000 points gathering speed in 1 s, 2000 (i + 1) points in i + 1 s, then
/// 1000 + L points slowing down in L / 1000 + 1 s, L bringing the reel to rest on its result.
constexpr float kSpeedUpDistance = 1000;
constexpr float kRunPerReel = 2000;
constexpr float kSlowDownDistance = 1000;
constexpr float kSlowDownPerSecond = 1000;
constexpr float kEaseRate = 2;
// The fixed part of reel 0's run: 1000 + 2000 + 1000. Each further reel adds 2000, so this value
// must change along with the distances above.
constexpr int kRestBase = 4000;
constexpr float kRestLift = 160;

struct SymbolPrize {
  REWARD_TYPE type;
  int pair;
  int triple;
  /// The analytics of a win: the "spin_reward" event, and the earned-currency event after the
  /// reward popup.
  bool userEvent;
  bool currencyEvent;
};

// The position is the drawn symbol, which is not the position in `kStrip`: the coin prize is entry
// 2 here, while the coin picture is entry 3 there.
constexpr std::array<SymbolPrize, 4> kPrizes{
    SymbolPrize{REWARD_ZUAN, 5, 15, true, true},
    SymbolPrize{REWARD_PROP_BOMB_OUT, 1, 3, false, false},
    SymbolPrize{REWARD_COIN, 500, 1500, true, true},
    SymbolPrize{REWARD_LIFE, 5, 15, true, false},
};

/// L of reel `reel`, from where its icon 7 stands now and the symbol it stops on.
float restDistance(float icon7Y, int reel, int symbol) {
  // The fixed part of the run is 4000, 6000 or 8000 points for reels 0 to 2. Whole strip periods
  // change nothing in where the icons stand, so only the remainder is taken off. The total run
  // then carries icon 7 to -160 minus one pitch per symbol, give or take whole periods, wherever
  // it started.
  int lead = (kRestBase + static_cast<int>(kRunPerReel) * reel) % static_cast<int>(SpinLayer::kStripPeriod);
  return icon7Y + kRestLift - static_cast<float>(lead) + SpinLayer::kIconPitch * static_cast<float>(symbol);
}

void countTo(engine::Label& label, int played) {
  label.setString(minutesText(SpinLayer::kFreeSpinSeconds - played));
}

}  // namespace

engine::Ref<SpinLayer> openSpinLayer(engine::Node& map) {
  auto popup = engine::make<SpinLayer>();
  // The popup has no parent yet while it is being initialised, so the map's hooks can be reached
  // only after it has been added below.
  if (!popup->init()) return nullptr;
  map.addChild(popup, SpinLayer::kZ, SpinLayer::kTag);
  return popup;
}

std::optional<SpinPrize> spinPrize(const std::array<int, 3>& results) {
  // Three reels can hold only one symbol twice or more, so the first match is the only one. {1, 1,
  // 3} pays the pair of symbol 1, which is 1; {0, 0, 0} pays the triple of symbol 0, which is 15;
  // {0, 1, 2} pays nothing.
  for (int symbol = 0; symbol < static_cast<int>(kPrizes.size()); ++symbol) {
    int reels = 0;
    for (int result : results) reels += result == symbol ? 1 : 0;
    if (reels < 2) continue;
    const SymbolPrize& prize = kPrizes[static_cast<size_t>(symbol)];
    return SpinPrize{prize.type, reels == 3 ? prize.triple : prize.pair, symbol};
  }
  return std::nullopt;
}

SpinLayer::~SpinLayer() {
  // The observer set up in init captures this popup, so it must not outlive it. This also covers a
  // popup that is destroyed without onExit having run.
  engine::NotificationCenter::instance().removeAll(this);
}

bool SpinLayer::init() {
  playSeconds = GlobalSchedule::getPlayTimes();
  freeSpinReady = playSeconds >= kFreeSpinSeconds;
  SDKUtil& sdk = SDKUtil::getInstance();
  videoReady = sdk.hasVideo();

  // The sheet has to be in the cache before buildReels creates sprites from its frame names.
  engine::SpriteFrameCache::instance().addSpriteFrames(kSheet, kSheetTexture);
  openLayout(kLayout, {.open = kOpenFrames, .close = {}});
  timeline = &Popup::timeline();
  after(kLoopAfter, [this] {
    timeline->play(kLoopFrames.from, kLoopFrames.to, true);
    SDKUtil::getInstance().addBannerEvent(AD_EXIT);
  });

  auto machine = child("Panel_1");
  for (int reel = 0; reel < kReels; ++reel) {
    reelPanels[static_cast<size_t>(reel)] =
        layoutChild<engine::Node>(layout(), "Panel_" + std::to_string(reel + 2), machine.get());
  }
  buildReels();
  spinButton = button("Button_1");
  closeButton = button("Button_5");
  countdownLabel = child<engine::Label>("BitmapFontLabel_1");
  countdownLabel->setVisible(false);

  // The button stays off until updateTime finds the wait over. The label already gets its text
  // here but is first shown by the timer's next tick.
  if (!freeSpinReady) {
    spinButton->setEnabled(false);
    countTo(*countdownLabel, playSeconds);
    schedule(
        "updateTime", [this](float elapsed) { updateTime(elapsed); }, 1);
  }
  onTap(
      *spinButton,
      [this] {
        // Nothing but updateTime switches the button on again, so a new free spin has to wait for
        // the full countdown.
        spinButton->setEnabled(false);
        spin();
        SDKUtil::getInstance().addUserEvent("event", "spin_start");
      },
      Feedback::None);
  onChoice(
      *closeButton, [this] { closeNow(); }, Feedback::Tint);

  sdk.addUserEvent("event", "spin_show");
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback), [this](std::string_view) {
    // The notice is checked against the current requester, so answers to videos asked for
    // elsewhere are ignored.
    if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_SPIN) videoResult();
  });
  return true;
}

void SpinLayer::buildReels() {
  for (int reel = 0; reel < kReels; ++reel) {
    engine::Node& panel = *reelPanels[static_cast<size_t>(reel)];
    for (int j = 0; j < kIconsPerReel; ++j) {
      auto icon = engine::Sprite::createWithFrameName(kStrip[static_cast<size_t>(j) % kStrip.size()]);
      // The strip is stacked upwards from y -20, one pitch per icon.
      icon->setPosition(panel.contentSize().width / 2, kIconPitch * static_cast<float>(j) + kFirstIconY);
      panel.addChild(icon);
      reelIcons[iconIndex(reel, j)] = icon;
    }
  }
}

void SpinLayer::updateTime(float) {
  // The play time is read afresh instead of adding up the ticks, so a late or missed tick does not
  // put the countdown off.
  playSeconds = GlobalSchedule::getPlayTimes();
  if (playSeconds < kFreeSpinSeconds) {
    countTo(*countdownLabel, playSeconds);
    countdownLabel->setVisible(true);
    return;
  }
  countdownLabel->setString("");
  countdownLabel->setVisible(false);
  // Once the wait is over the timer has nothing left to do; the next spin schedules it again.
  unschedule("updateTime");
  spinButton->setEnabled(true);
}

void SpinLayer::spin() {
  playSound(kSpinSound);
  // Closing stays off until reelsStopped, which also unlocks the map's back key that is locked
  // further down.
  closeButton->setTouchEnabled(false);
  AchievementSystem::getInstance()->addTask(TASK_PLAY_SLOT_MACHINE, 1);
  // The wait starts again with the spin itself, win or lose, and the timer below brings the
  // countdown back. A video re-spin passes through here too.
  GlobalSchedule::reset();
  schedule(
      "updateTime", [this](float elapsed) { updateTime(elapsed); }, 1);
  MapHooks* map = mapUnder(*this);
  if (map) map->hideSpinCountdown();

  doResult();
  // The losing result is replaced before the prize is worked out and before the reels start, so
  // both agree: {2, 0, 2} is a pair of symbol 2 and pays 500 coins.
  if (videoRespin && !spinPrize(reelResults)) reelResults = kRespinResults;
  // The spin is counted: its prize is the player's from now on, whatever becomes of the popup.
  auto prize = spinPrize(reelResults);
  // The prize is captured by value because the grant is made long after this method has returned.
  // -1 stands for a spin without a prize.
  heldPrize_ = prize ? holdGrant([this, p = *prize] { payPrize(p); }) : -1;

  if (map) map->setBackKeyLocked(true);
  schedule("wrapIcons", [this](float) { wrapIcons(); });
  for (int reel = 0; reel < kReels; ++reel) runReel(reel);
}

void SpinLayer::doResult() {
  // The generator is seeded from the clock in whole seconds at each draw, so two draws within the
  // same second give the same result.
  std::srand(static_cast<unsigned>(engine::clock::nowSeconds()));
  for (int& result : reelResults) result = (std::rand() % kDrawRange) / kDrawPerSymbol;
}

void SpinLayer::wrapIcons() {
  for (const auto& icon : reelIcons) {
    // Moving an icon up by a whole period leaves its place in the repeating strip unchanged, so
    // the reel looks endless.
    if (icon->positionY() < kWrapBelow) icon->setPositionY(icon->positionY() + kStripPeriod);
  }
}

void SpinLayer::runReel(int reel) {
  // The distance is worked out once, before any icon of the reel moves, and shared by all of them,
  // which keeps their spacing even.
  float rest = restDistance(reelIcons[iconIndex(reel, kIconsPerReel - 1)]->positionY(), reel,
                            reelResults[static_cast<size_t>(reel)]);
  auto run = static_cast<float>(reel + 1);
  for (int j = 0; j < kIconsPerReel; ++j) {
    std::vector<engine::Ref<engine::FiniteAction>> moves{
        engine::ease::in(engine::moveBy(1, {0, -kSpeedUpDistance}), kEaseRate),
        engine::moveBy(run, {0, -kRunPerReel * run}),
        engine::ease::out(
            engine::moveBy((kSlowDownDistance + rest) / kSlowDownPerSecond, {0, -(kSlowDownDistance + rest)}),
            kEaseRate)};
    // Just one icon carries the callback, so the end of the spin is handled once and not once per
    // icon.
    if (reel == kReels - 1 && j == kIconsPerReel - 1)
      moves.push_back(engine::call([this] { reelsStopped(); }));
    reelIcons[iconIndex(reel, j)]->runAction(engine::sequence(std::move(moves)));
  }
}

void SpinLayer::reelsStopped() {
  if (MapHooks* map = mapUnder(*this)) map->setBackKeyLocked(false);
  closeButton->setTouchEnabled(true);
  getReward();
}

void SpinLayer::getReward() {
  if (spinPrize(reelResults)) {
    // The back key was freed a moment ago in reelsStopped and is locked again for 2 s while the
    // prize comes up.
    if (MapHooks* map = mapUnder(*this)) map->setBackKeyLocked(true);
    after(kPrizeBackKeySeconds, [this] {
      // The map is looked up again because the popup may have left its parent within the two
      // seconds.
      if (MapHooks* map = mapUnder(*this)) map->setBackKeyLocked(false);
    });
    // This makes the grant held by spin(), whose closure calls payPrize.
    makeGrant(heldPrize_);
    return;
  }
  playSound(kNoPrizeSound);
  SDKUtil::getInstance().addUserEvent("event", "spin_no_reward");
  // `videoReady` is the value read when the popup opened. The re-spin itself never gets here,
  // since its losing draws are turned into a pair.
  if (videoReady) showNoGift();
}

void SpinLayer::payPrize(const SpinPrize& prize) {
  // A popup that is leaving the scene can no longer show the reward popup, so the reward is
  // granted directly, without the analytics.
  if (leaving_) {
    grantReward({prize.type, prize.count});
    return;
  }
  const SymbolPrize& paid = kPrizes[static_cast<size_t>(prize.symbol)];
  SDKUtil& sdk = SDKUtil::getInstance();
  if (paid.userEvent) sdk.addUserEvent("event", "spin_reward");
  addChild(GetRewardLayers::createWithType(prize.type, prize.count, REWARD_SHOW_CORNER), kRewardZ);
  if (paid.currencyEvent) sdk.FireEarnCurrency("spin_reward", prize.count);
}

void SpinLayer::showNoGift() {
  noGiftPanel_ = engine::layouts::createNode(kNoGiftLayout);
  // Its board stands in the middle of the visible height, as the machine's does.
  engine::Size visible = engine::Director::instance().visibleSize();
  noGiftPanel_->setPosition((visible.width - kNoGiftWidth) / 2, (visible.height - kDesignHeight) / 2);
  addChild(noGiftPanel_, kNoGiftZ);
  auto motion = engine::layouts::createTimeline(kNoGiftLayout);
  noGiftPanel_->runAction(motion);
  motion->play(kNoGiftFrames.from, kNoGiftFrames.to, false);

  const engine::LayoutRoot& panel = *noGiftPanel_;
  auto video = layoutChild<engine::ui::Button>(panel, "Button_2");
  layoutChild<engine::Node>(panel, "guang_6", video.get())
      ->runAction(engine::repeatForever(engine::rotateBy(kGlowTurnSeconds, 360)));
  onTap(
      *video,
      [this] {
        dropNoGift();
        // This is set before the video is asked for, so an answer that arrives during the call is
        // already accepted.
        videoAsked_ = true;
        SDKUtil& sdk = SDKUtil::getInstance();
        sdk.videoRequester = VIDEO_REQ_SPIN;
        sdk.playVideo<SpinLayer>(this, nullptr, AD_MINIGAME);
      },
      Feedback::Tint);
  onTap(
      *layoutChild<engine::ui::Button>(panel, "Button_3"), [this] { dropNoGift(); }, Feedback::Tint);
}

void SpinLayer::dropNoGift() {
  if (!noGiftPanel_) return;
  // Both of the panel's buttons call this from their own tap handlers; the local reference keeps
  // the panel alive until its removal is done.
  engine::Ref<engine::LayoutRoot> panel = std::move(noGiftPanel_);
  panel->removeFromParent();
}

void SpinLayer::videoResult() {
  // Only the answer to this popup's own offer, once.
  if (!videoAsked_) return;
  // Cleared before the spin, so a repeated notice cannot give a second one.
  videoAsked_ = false;
  countdownLabel->setString("");
  SDKUtil::getInstance().addUserEvent("event", "video_spinRetry");
  videoRespin = true;
  // The spin starts without the spin button, which is still waiting for the countdown.
  spin();
}

void SpinLayer::closeNow() {
  // Without this reference the popup could be destroyed by its removal at the end, while its close
  // handler is still running.
  engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
  closeButton->setTouchEnabled(false);
  SDKUtil& sdk = SDKUtil::getInstance();
  // The highest level must be 6 or more and the remote setting exactly 1.
  if (sdk_keys::kHighestLevel.get() > kInterstitialAfterLevel && spin_keys::kCloseInterstitial.get() == 1) {
    sdk.addInterstitialEvent(AD_MINIGAME);
    sdk.addUserEvent("event", "interstitial_spin_request");
    if (sdk.hasInters()) sdk.addUserEvent("event", "interstitial_spin_show");
  }
  sdk.hideBanner(BANNER_BOTTOM);
  removeFromParent();
}

void SpinLayer::onExit() {
  // Set before the base class's onExit, so that a grant made during it takes payPrize's direct
  // path and adds no popup to a layer that is going away.
  leaving_ = true;
  engine::NotificationCenter::instance().remove(this, kVideoCallback);
  BaseLayer::onExit();
}

}  // namespace quintaro
