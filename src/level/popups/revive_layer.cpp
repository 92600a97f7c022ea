/*
 * Builds the offer to go on with a level that is out of shots and turns a free gift, a diamond
 * payment or a watched video into extra ones. The free and the diamond path meet in
 * `buySuccessCallBack` after half a second, the video comes in through a notification, and all
 * three end in `grantShots`, which raises `stepsLeft` on the board. `choose()` decides between
 * rivals: a path that gets false from it pays out nothing. Closing runs `closeOffer` and then
 * `afterClose`, which leads on to a gift pack or the lose popup. The board and the game screen are
 * held weakly elsewhere, so they are locked and tested at each use.
 */
#include "level/popups/revive_layer.h"

#include <array>
#include <string>
#include <string_view>

#include "core/services/animation_pool.h"
#include "core/services/stored_key.h"
#include "core/shop/gifts/gift_keys.h"
#include "core/shop/gifts/gifts_layer.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/reward_types.h"
#include "core/ui/video_offer.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/hud/extra_shots.h"
#include "level/hud/props.h"
#include "level/popups/lose_layer.h"
#include "level/screen/game_scene.h"
#include "sdk/placements.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Shangdianfuhuo.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{60, 82};
constexpr FrameRange kAfterCloseFrames{260, 285};
/// From a choice to what follows it.
constexpr float kChoiceSeconds = 0.5f;

/// The free revive is still to be offered: on the very first offer only, taken or not.
constexpr StoredBool kFreeReviveDue{"first_guide_fuhuopp", true};
/// The remote switch of the interstitial after a closed offer, from level 7 on.
constexpr StoredInt kFailInterstitial{"fail", 0};
constexpr int kFirstInterstitialLevel = 7;
/// Once twenty levels are won, every second offer since the game started closes into a gift pack.
constexpr int kGiftPackFromLevel = 20;
constexpr float kGiftPackSeconds = 0.4f;
/// The packs it closes into, in turn with every second level started.
constexpr std::array<GIFT_TYPE, 5> kGiftPacks{GIFT_LIMITED_1, GIFT_LIMITED_2, GIFT_LIMITED_3, GIFT_LIMITED_4,
                                              GIFT_LIMITED_DIAMONDS};
// Posted when a video's shots have been added to the board, not when the video ends.
constexpr std::string_view kVideoRevived = "video_fuhuo";

constexpr float kDesignMiddleX = 400;
constexpr float kFreeSignX = 395;

/// The flying sign of the shots, over everything on the game screen.
constexpr int kSignZ = 2000000;
constexpr int kShopZ = 10000;
// The video's sign waits hidden on the game screen under this name until `grantShots` looks it up.
constexpr std::string_view kVideoSignName = "add3_Ball";
constexpr std::string_view kVideoSignPicture = "add3Ball.png";
constexpr std::string_view kPaidSignFrame = "jia10.png";

}  // namespace

engine::Ref<fuHuoLayer> fuHuoLayer::createWithType(int levelNumber) {
  auto offer = engine::make<fuHuoLayer>();
  if (!offer->initWithType(levelNumber)) return nullptr;
  return offer;
}

fuHuoLayer::~fuHuoLayer() {
  // The observer's lambda holds a bare `this`, so it has to be gone before the object is.
  engine::NotificationCenter::instance().remove(this, kVideoCallback);
}

bool fuHuoLayer::initWithType(int levelNumber) {
  level = levelNumber;
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback),
                                                 [this](std::string_view) { videoResult(); });
  // Nothing under the offer can be touched.
  auto touchTaker = engine::ui::Layout::create();
  touchTaker->setContentSize(engine::Director::instance().visibleSize());
  touchTaker->setTouchEnabled(true);
  addChild(touchTaker);

  // Opened after the touch taker is added, so that the popup's own buttons lie above it and still
  // get their taps.
  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kChoiceSeconds});
  SDKUtil& sdk = SDKUtil::getInstance();
  // Counted on opening, so the number `afterClose` tests already includes this offer.
  ++sdk.reviveOfferCount;

  closeButton_ = button("Button_1").get();
  diamondButton_ = button("Button_2").get();
  videoButton_ = button("Button_20").get();
  freeButton_ = button("Button_2_0").get();
  // Closing is settled by the tap itself. The diamond and video buttons use plain `onTap`, because
  // their taps may leave the offer standing (too few diamonds, a video cut short); those paths
  // call `choose()` once a revive is really due.
  onChoice(*closeButton_, [this] { closeOffer(); });
  onTap(*diamondButton_, [this] { payDiamonds(); });
  onTap(*videoButton_, [this] { watchVideo(); });

  auto board = AnimationPool::getInstance().liveBoard.lock();
  // A nonzero count rules the video out even when one is ready; without a live board only
  // `hasVideo` decides.
  if (board && board->videoReviveCount != 0) {
    hideVideoButton();
  } else {
    hasVideoCallback(sdk.hasVideo() ? 1 : 0, 0);
  }

  if (auto screen = AnimationPool::getInstance().liveGameScene.lock()) {
    // Looked up first, so a second offer on the same screen does not stack another hidden sign.
    if (!screen->childByName(kVideoSignName)) {
      auto sign = engine::Sprite::create(kVideoSignPicture);
      sign->setVisible(false);
      screen->addChild(sign, kSignZ, kVideoSignName);
    }
  }

  if (kFreeReviveDue.get()) {
    kFreeReviveDue.set(false);
    videoButton_->setVisible(false);
    diamondButton_->setVisible(false);
    child("or")->setVisible(false);
    child("shipinjia5")->setVisible(false);
    // With the other choices hidden, this moves to x 395, close to the middle of the 800 wide
    // design.
    child("jia10")->setPositionX(kFreeSignX);
    onChoice(*freeButton_, [this] { takeFree(); });
  } else {
    freeButton_->setVisible(false);
  }
  return true;
}

// Any nonzero `available` counts as ready. It uses the button fields, so `initWithType` must have
// filled them before the call.
void fuHuoLayer::hasVideoCallback(int available, int /*unused*/) {
  if (available == 0) {
    hideVideoButton();
    return;
  }
  videoButton_->setEnabled(true);
  for (std::string_view name : {"guang", "3", "vedio"}) child(name)->setVisible(true);
  turnGlowForever(*child("guang"));
  wobbleForever(*videoButton_);
}

void fuHuoLayer::hideVideoButton() {
  videoButton_->setVisible(false);
  videoButton_->setEnabled(false);
  for (std::string_view name : {"guang", "3", "vedio", "btn_guang_2"}) child(name)->setVisible(false);
  diamondButton_->setPositionX(kDesignMiddleX);
}

// Ends like a diamond revive with nothing to pay. It is wired with `onChoice`, so it makes no
// `choose()` call of its own.
void fuHuoLayer::takeFree() {
  SDKUtil::getInstance().addUserEvent("event", "game_fail_free_click");
  freeButton_->setTouchEnabled(false);
  after(kChoiceSeconds, [this] { buySuccessCallBack(0, 1); });
}

void fuHuoLayer::payDiamonds() {
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addUserEvent("event", "game_fail_diamonds_10_click");
  int diamonds = kDiamondBalance.get();
  // Tested before `choose()`, so a player who is short does not use up the choice and can still
  // pay after a visit to the shop. A balance of 299 opens the shop; 300 is enough and leaves 0.
  if (diamonds < kDiamondPrice) {
    // Nothing is spent, and the offer stays; the shop opens on its diamonds.
    sdk.closeAd(2);
    addChild(ShopLayer::createWithType(ShopLayer::kDiamondTab), kShopZ);
    return;
  }
  // The choice comes before the spending: if the offer has already ended another way, no diamonds
  // are taken.
  if (!choose()) return;
  sdk.addUserEvent("event", "game_fail_diamonds_10_success");
  diamondButton_->setTouchEnabled(false);
  videoButton_->setTouchEnabled(false);
  // The price is stored before the notification goes out, so an observer that reads the balance
  // finds the lowered one. The shots follow half a second later.
  kDiamondBalance.set(diamonds - kDiamondPrice);
  engine::NotificationCenter::instance().post(kCoinChange);
  after(kChoiceSeconds, [this] { buySuccessCallBack(0, 1); });
}

// Starting a video settles nothing, so there is no `choose()` here; that waits for
// `playVideoCallBack`.
void fuHuoLayer::watchVideo() {
  diamondButton_->setTouchEnabled(false);
  videoButton_->setTouchEnabled(false);
  for (std::string_view name : {"guang", "3", "vedio", "btn_guang_2"}) child(name)->setVisible(false);
  videoButton_->setEnabled(false);
  SDKUtil& sdk = SDKUtil::getInstance();
  // Set before the video starts, since `videoResult` compares it when the result arrives. No
  // callback is handed to `playVideo`; this popup relies on the notification alone.
  sdk.videoRequester = VIDEO_REQ_REVIVE;
  sdk.playVideo<fuHuoLayer>(this, nullptr, AD_RELIVE, true);
  // A video that fails or is closed early leaves the diamonds on offer; the video is spent.
  after(kChoiceSeconds, [this] {
    diamondButton_->setTouchEnabled(true);
    videoButton_->setTouchEnabled(true);
  });
  sdk.addUserEvent("event", "game_fail_ads_5_click");
}

// Other popups observe the same notification, so a result counts only if this offer was the last
// to ask for a video.
void fuHuoLayer::videoResult() {
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_REVIVE) playVideoCallBack();
}

void fuHuoLayer::buySuccessCallBack(int /*unused*/, int result) {
  if (result == 1) grantShots(kPaidShots);
}

void fuHuoLayer::playVideoCallBack() {
  // A video that ends after the offer was closed or paid for revives nothing more.
  if (!choose()) return;
  SDKUtil::getInstance().addUserEvent("event", "game_fail_ads_5_success");
  diamondButton_->setTouchEnabled(false);
  grantShots(kVideoShots);
}

// The ending shared by a revive and a late win. The parent is tested because the popup may have
// been taken off the screen during the half second.
void fuHuoLayer::leaveSoon() {
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  closeButton_->setTouchEnabled(false);
  after(kChoiceSeconds, [this] {
    if (parent()) removeFromParent();
  });
}

// The offer starts to leave before the board is looked up, so it goes away even if the level is
// gone and no shots can be added. The amount also tells the kind of revive: 5 means video and
// anything else gets the paid sign, so `kVideoShots` and `kPaidShots` must differ.
void fuHuoLayer::grantShots(int shots) {
  leaveSoon();
  auto board = AnimationPool::getInstance().liveBoard.lock();
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!board || !screen) return;
  showWaitingBalls(*board);

  const bool video = shots == kVideoShots;
  engine::Ref<engine::Node> sign;
  if (video) {
    sign = screen->childByName(kVideoSignName);
    if (!sign) sign = engine::Sprite::create(kVideoSignPicture);
    sign->setVisible(true);
    engine::log::info("tenSteps_buy_game");
    SDKUtil::getInstance().addUserEvent("event", "ThreeSteps_Video_game");
  } else {
    sign = engine::Sprite::createWithFrameName(kPaidSignFrame);
  }
  // The count rises in this callback, on the board handed to it. With 0 shots left, a paid revive
  // makes it 10 and a video 5. The lambda captures plain values only and not `this`, as the offer
  // removes itself on its own timer.
  flyInShots(sign, 1, [shots, video](BubbleClear& live) {
    live.stepsLeft += shots;
    showShotsCount(live);
    if (video) engine::NotificationCenter::instance().post(kVideoRevived);
    if (live.lowStepsBackground) live.lowStepsBackground->setVisible(false);
  });
}

// Starts out like `leaveSoon`, but the popup is not simply removed: `afterClose` decides what
// comes next.
void fuHuoLayer::closeOffer() {
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  closeButton_->setTouchEnabled(false);
  after(kChoiceSeconds, [this] { afterClose(); });
}

void fuHuoLayer::afterClose() {
  auto board = AnimationPool::getInstance().liveBoard.lock();
  // A late effect won the level meanwhile: there is nothing to lose.
  if (board && board->levelWon) {
    removeFromParent();
    return;
  }
  SDKUtil& sdk = SDKUtil::getInstance();
  // Without a live board, or below level 7, no interstitial is asked for. `hasInters` affects only
  // the second event; the request has been made by then either way.
  if (board && board->level >= kFirstInterstitialLevel && kFailInterstitial.get() == 1) {
    sdk.addInterstitialEvent(AD_FAILED);
    sdk.addUserEvent("event", "interstitial_fail_request");
    if (sdk.hasInters()) sdk.addUserEvent("event", "interstitial_fail_show");
  }
  closeButton_->setTouchEnabled(false);
  videoButton_->setTouchEnabled(false);
  diamondButton_->setTouchEnabled(false);
  timeline().play(kAfterCloseFrames.from, kAfterCloseFrames.to, false);
  // With 20 levels won, the fourth offer (4 % 2 is 0) gives a gift pack and the fifth goes on to
  // the lose popup.
  if (sdk_keys::kHighestLevel.get() >= kGiftPackFromLevel && sdk.reviveOfferCount % 2 == 0) {
    // A gift pack takes the offer's place.
    after(kGiftPackSeconds, [this] {
      kGiftTimes.add(1);
      // The pack goes on the screen rather than on the offer, which is removed right after. Play
      // times of 6 and 7 both halve to 3 and pick `GIFT_LIMITED_4`; 10 gives 5 % 5 = 0 and starts
      // the row again.
      if (engine::Node* screen = parent()) {
        auto gifts =
            GiftsLayer::createWithType(kGiftPacks[gift_keys::kPlayTimes.get() / 2 % kGiftPacks.size()]);
        screen->addChild(gifts, GiftsLayer::kLevelZ);
        gifts->gameLevel = level;
      }
      removeFromParent();
    });
    return;
  }
  // The lose popup opens above the offer, which stays under it.
  if (engine::Node* screen = parent())
    screen->addChild(DefeltLayer::create(), DefeltLayer::kZ, DefeltLayer::kTag);
}

// Using up the choice keeps a video that ends later from adding shots to a won level. If a choice
// was made already, its own ending runs on; a closing offer notices the win in `afterClose`.
void fuHuoLayer::closeForWin() {
  if (!choose()) return;
  leaveSoon();
}

}  // namespace quintaro
