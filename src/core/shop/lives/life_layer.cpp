/*
 * Runs the shop where life points are bought with coins or earned with a video. init wires the
 * buttons and starts lifeJump, which redraws the counters once a second. A paid pack and a
 * rewarded video both end in grant, which opens the reward popup and starts to listen for
 * kLibaoClose; that notice removes the shop. A video answer counts only while videoRequester names
 * this shop and videoAsked_ is set. Without enough coins, buy puts the coin shop on top and leaves
 * this popup open.
 */
#include "core/shop/lives/life_layer.h"

#include <algorithm>
#include <string>

#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/global_schedule.h"
#include "core/services/life_system.h"
#include "core/shop/currency.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/countdown.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "core/ui/video_offer.h"
#include "engine/animation/timeline.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Shangdiantili.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{60, 82};
constexpr float kCloseSeconds = 0.5f;
constexpr int kPackRewardZ = 100;
constexpr int kVideoRewardZ = 1000;
constexpr int kShopZ = 10000;
/// The advertisement kind the purchase popups close before they open the shop.
constexpr int kShopAdKind = 2;

/// Seconds between two of the video's requests.
constexpr std::string_view kVideoPicture = "CSBs/Shangdian/shipintilijia3.png";
constexpr std::string_view kVideoWaitPicture = "CSBs/Shangdian/shipintilijia3hui.png";

}  // namespace

engine::Ref<LifeLayer> LifeLayer::create() {
  auto popup = engine::make<LifeLayer>();
  if (!popup->init()) return nullptr;
  return popup;
}

// init registers an observer before the popup is in a scene, so a popup that is never shown gets
// no onExit and is cleaned up here.
LifeLayer::~LifeLayer() {
  engine::NotificationCenter::instance().removeAll(this);
}

bool LifeLayer::init() {
  auto& notices = engine::NotificationCenter::instance();
  notices.observe(this, std::string(kVideoCallback), [this](std::string_view) { videoResult(); });
  SDKUtil::getInstance().addUserEvent("event", "life_show");
  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds});

  closeButton = button("Button_1");
  videoButton = button("Button_5");
  livesLabel_ = child<engine::Label>("BitmapFontLabel_3");
  auto nextLife = child("jiaman");
  // The layout uses the name "BitmapFontLabel_2" twice, under "jiaman" and under the video button,
  // so the parent has to be given.
  nextLifeLabel_ = layoutChild<engine::Label>(layout(), "BitmapFontLabel_2", nextLife.get());
  fullMark_ = layoutChild<engine::Node>(layout(), "man", nextLife.get());
  cooldownIcon_ = layoutChild<engine::Node>(layout(), "daojishi", videoButton.get());
  cooldownLabel_ = layoutChild<engine::Label>(layout(), "BitmapFontLabel_2", videoButton.get());

  // Offered while a video is ready and fewer than three were watched today, as the shop opens.
  bool offered = SDKUtil::getInstance().hasVideo() && CommonTool::isLifeVideoReady();
  // Decided once per opening: lifeJump leaves a hidden button alone and so never turns its touch
  // back on.
  videoButton->setVisible(offered);
  videoButton->setTouchEnabled(offered);

  turnGlowForever(*child("guan"));
  // The direct call fills the labels now instead of leaving them as the layout has them until the
  // first scheduled run.
  lifeJump();
  schedule(
      "lifeJump", [this](float) { lifeJump(); }, 1);

  onChoice(*closeButton, [this] {
    closeButton->setTouchEnabled(false);
    close();
  });
  // The handler keeps a reference to the pack, which holds because kLifePacks has static storage.
  for (const LifePack& pack : kLifePacks) onTap(*button(pack.button), [this, &pack] { buy(pack); });
  onTap(*videoButton, [this] { watchVideo(); });
  return true;
}

void LifeLayer::lifeJump() {
  LifeSystem& life = *LifeSystem::getInstance();
  // Exactly one of countdown and full mark is shown. With 600 seconds per life and 150 gone,
  // minutesText gets 450.
  bool counting = life.normalRegen && life.regenSeconds != 0;
  nextLifeLabel_->setVisible(counting);
  fullMark_->setVisible(!counting);
  if (counting) nextLifeLabel_->setString(minutesText(life.secondsPerLife - life.regenSeconds));
  livesLabel_->setString(std::to_string(life.getLife()));

  if (!videoButton->isVisible()) return;
  int waited = GlobalSchedule::getlifeCDTime();
  // The wait is over as soon as waited equals kVideoCooldownSeconds.
  bool waiting = waited < kVideoCooldownSeconds;
  std::string_view face = waiting ? kVideoWaitPicture : kVideoPicture;
  videoButton->loadNormal(face);
  videoButton->loadPressed(face);
  videoButton->setTouchEnabled(!waiting);
  cooldownIcon_->setVisible(waiting);
  cooldownLabel_->setVisible(waiting);
  // A save may hold a cool-down below nothing: the wait shown is never more than the whole of it.
  if (waiting) cooldownLabel_->setString(minutesText(kVideoCooldownSeconds - std::max(waited, 0)));
}

void LifeLayer::buy(const LifePack& pack) {
  if (!spend(Currency::Coins, pack.coins)) {
    addChild(ShopLayer::createWithType(shopTabFor(Currency::Coins)), kShopZ);
    SDKUtil::getInstance().closeAd(kShopAdKind);
    return;
  }
  choose();
  // The closing frames are played by hand, since close() would take the popup away while it still
  // has to carry the reward popup as its child.
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  closeButton->setTouchEnabled(false);
  grant(pack.lives, kPackRewardZ);
  auto& notices = engine::NotificationCenter::instance();
  notices.post(kCoinChange);
  notices.post(kPropChange);
}

void LifeLayer::watchVideo() {
  GlobalSchedule::resetlife();
  videoAsked_ = true;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.videoRequester = VIDEO_REQ_LIVES;
  sdk.playVideo<LifeLayer>(this, nullptr, AD_LIVE);
  sdk.addUserEvent("event", "video_life");
  lifeJump();
}

void LifeLayer::videoResult() {
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_LIVES) playVideoCallBack();
}

void LifeLayer::playVideoCallBack() {
  // Only an answer to this shop's own request, and only once.
  if (!videoAsked_) return;
  videoAsked_ = false;
  CommonTool::getInstance()->levelVideoUsed = true;
  // Counted at the reward: a request that gets no answer adds nothing.
  keys::kLifeVideo.count.add(1);
  SDKUtil::getInstance().addUserEvent("event", "video_life_success");
  grant(kVideoLives, kVideoRewardZ);
  videoButton->setTouchEnabled(false);
}

void LifeLayer::grant(int lives, int z) {
  addChild(GetRewardLayers::createWithType(REWARD_LIFE, lives, REWARD_SHOW_LIVES), z);
  // Registered only now, so a reward popup that closes before any grant does not remove the shop.
  engine::NotificationCenter::instance().observe(this, std::string(kLibaoClose),
                                                 [this](std::string_view notice) { close(notice); });
}

void LifeLayer::close(std::string_view) {
  // Removal from the parent may drop the last reference; keep holds the popup until this method
  // returns.
  engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
  engine::NotificationCenter::instance().remove(this, kLibaoClose);
  removeFromParent();
}

void LifeLayer::onExit() {
  SDKUtil::getInstance().closeAd(kShopAdKind);
  auto& notices = engine::NotificationCenter::instance();
  // Already gone after close(notice), but still set when the popup leaves another way during a
  // reward.
  notices.remove(this, kLibaoClose);
  notices.remove(this, kVideoCallback);
  BaseLayer::onExit();
}

}  // namespace quintaro
