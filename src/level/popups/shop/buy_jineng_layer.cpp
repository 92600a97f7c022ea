/*
 * Sells one charge of a pet's skill for coins, a rewarded video or a stored free charge.
 * `initWithType` turns away kinds outside the range, and `initUi` then shows either the free
 * button alone or the ways to pay. Every way ends in `deliverCharge`, which does not touch the
 * skill's meter but posts "Buy_Skill" with the number of the kind. The coin and the video path
 * must first get true from `choose()`, so a video that finishes late cannot add a second charge.
 */
#include "level/popups/shop/buy_jineng_layer.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "core/shop/currency.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/reward_types.h"
#include "core/ui/video_offer.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "level/hud/pet_skill.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/ShangdianMaijineng.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{60, 82};
constexpr float kCloseSeconds = 0.5f;
/// The shop opens inside the popup, above its board.
constexpr int kShopZ = 10000;
constexpr float kChargeSeconds = 0.4f;
constexpr std::string_view kBuySkill = "Buy_Skill";
constexpr std::array<std::string_view, 4> kVideoDecorations{"3", "guang", "vedio", "btn_guang_2"};

/// Each pet's pictures: its skill ball in "k", the skill's name on "ShopBan_16_1" and what it does.
struct SkillPictures {
  std::string_view ball;
  std::string_view name;
  std::string_view line;
};
// Indexed directly by the kind, so the rows must keep the order of `BUY_JINENG_TYPE`, and a new
// kind needs a row of its own.
constexpr std::array<SkillPictures, 4> kSkillPictures{{{"dazha", "zha", "xiaofanwei"},
                                                       {"dianqiuqiu", "dian", "xiaohenpai"},
                                                       {"huoqiuqiu", "huo", "xiaohuo"},
                                                       {"jinglingqiu", "jinglingwo", "xiaofanwei_0"}}};

}  // namespace

engine::Ref<BuyJiNengLayer> BuyJiNengLayer::createWithType(BUY_JINENG_TYPE kind) {
  auto popup = engine::make<BuyJiNengLayer>();
  if (!popup->initWithType(kind)) return nullptr;
  return popup;
}

BuyJiNengLayer::~BuyJiNengLayer() {
  engine::NotificationCenter::instance().remove(this, kVideoCallback);
}

bool BuyJiNengLayer::initWithType(BUY_JINENG_TYPE type) {
  // Checked before anything is built, because the kind indexes `kSkillPictures` and may be a
  // number cast to the enum, as in `openSkillCharge`. A kind out of range makes `createWithType`
  // return null.
  if (type < BUY_JINENG_FROG || type > BUY_JINENG_ELF) return false;
  kind = type;
  initUi();
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback),
                                                 [this](std::string_view) { videoResult(); });
  return true;
}

void BuyJiNengLayer::initUi() {
  // Covers the visible screen beneath the layout, so taps beside the popup do not reach the level.
  auto touchTaker = engine::ui::Layout::create();
  touchTaker->setContentSize(engine::Director::instance().visibleSize());
  touchTaker->setTouchEnabled(true);
  addChild(touchTaker);
  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds});
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.FirebaselogEvent("Buy_pet_skill_show", "type", label(), "");

  closeButton = button("Button_1").get();
  buyButton = button("Button_2").get();
  videoButton = button("Button_20").get();
  onChoice(*closeButton, [this] { closePopup(); });

  const int freeCharges = kFreeSkillCharges.get(kind);
  // A video is offered only to a player without free charges: with 0 left and a video ready this
  // passes 1, with 2 left it passes 0.
  hasVideoCallback(sdk.hasVideo() && freeCharges < 1 ? 1 : 0, 0);
  onTap(*videoButton, [this] { watchVideo(); });
  turnGlowForever(*child("guang"));

  // The layout holds the pictures of all four pets. Hiding every set before showing one gives the
  // right result whatever the layout shows at first.
  for (const SkillPictures& pictures : kSkillPictures) {
    for (std::string_view name : {pictures.ball, pictures.name, pictures.line})
      child(name)->setVisible(false);
  }
  const SkillPictures& own = kSkillPictures[kind];
  for (std::string_view name : {own.ball, own.name, own.line}) child(name)->setVisible(true);

  // Not an `onChoice`, because a tap without enough coins must leave the popup usable.
  onTap(*buyButton, [this] { payCoins(); });
  engine::Ref<engine::ui::Button> freeButton = button("Button_2_0");
  if (freeCharges < 1) {
    freeButton->setVisible(false);
    return;
  }
  buyButton->setVisible(false);
  videoButton->setVisible(false);
  // The button is captured as a bare pointer; an owning handle inside its own handler would keep
  // the button alive through itself.
  onChoice(*freeButton, [this, free = freeButton.get(), freeCharges] { takeFree(*free, freeCharges); });
}

// Only exactly 1 turns the button on. Otherwise it is disabled and loses its decorations, but is
// not hidden here. The result tells which of the two happened.
bool BuyJiNengLayer::hasVideoCallback(int available, int /*unused*/) {
  const bool on = available == 1;
  videoButton->setEnabled(on);
  if (on) {
    for (std::string_view name : {"3", "guang", "vedio"}) child(name)->setVisible(true);
  } else {
    hideVideoDecorations();
  }
  return on;
}

void BuyJiNengLayer::hideVideoDecorations() {
  for (std::string_view name : kVideoDecorations) child(name)->setVisible(false);
}

void BuyJiNengLayer::takeFree(engine::ui::Button& freeButton, int freeCharges) {
  // The count read when the popup was built is the one lowered.
  kFreeSkillCharges.set(kind, freeCharges - 1);
  freeButton.setTouchEnabled(false);
  deliverCharge();
}

void BuyJiNengLayer::payCoins() {
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.FirebaselogEvent("Buy_pet_skill_click", "type", label(), "");
  if (balanceOf(Currency::Coins).get() < kCoinPrice) {
    // Nothing is spent and the popup stays, to pay once the coins are topped up in
    // the shop above it.
    sdk.closeAd(2);
    addChild(ShopLayer::createWithType(shopTabFor(Currency::Coins)), kShopZ);
    return;
  }
  // Reached only with enough coins, so a detour to the shop leaves the choice open. It comes
  // before `spend`, so a popup that has already ended takes no coins.
  if (!choose()) return;
  buyButton->setTouchEnabled(false);
  spend(Currency::Coins, kCoinPrice);
  buySuccessCallBack(0, 1);
  // Posted after `spend`, so that observers reading the balance see the price already taken.
  engine::NotificationCenter::instance().post(kCoinChange);
}

// Any `ok` other than 1 delivers nothing and logs no success.
bool BuyJiNengLayer::buySuccessCallBack(int /*unused*/, int ok) {
  if (ok != 1) return false;
  deliverCharge();
  SDKUtil::getInstance().FirebaselogEvent("Buy_pet_skill_success", "type", label(), "");
  return true;
}

void BuyJiNengLayer::watchVideo() {
  // Nothing in this class enables the button again after the tap, so one popup gives one try at a
  // video.
  videoButton->setEnabled(false);
  hideVideoDecorations();
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.videoRequester = VIDEO_REQ_PET_SKILL;
  // The result can arrive through this callback as well as through the notification and
  // `videoResult`. Both lead to `playVideoCallBack`, where `choose()` lets only the first one
  // deliver.
  sdk.playVideo(this, &BuyJiNengLayer::playVideoCallBack, AD_SKILLENERGY);
  sdk.FirebaselogEvent("Buy_pet_skill_click_ad", "type", label(), "");
}

void BuyJiNengLayer::videoResult() {
  // The revive offer observes the same notification, so the requester tells whose video it was.
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_PET_SKILL) playVideoCallBack();
}

void BuyJiNengLayer::playVideoCallBack() {
  // A video that ends after the popup was closed or paid for charges nothing more.
  if (!choose()) return;
  // The extra event travels with the charge and is logged when that arrives; the success event
  // below is logged at once.
  deliverCharge([] { SDKUtil::getInstance().addUserEvent("event", "video_skill"); });
  SDKUtil::getInstance().FirebaselogEvent("Buy_pet_skill_success_ad", "type", label(), "");
}

// Closes the popup and hands over the charge 0.4 seconds later, followed by `then` if there is
// one. Callers must have settled the choice already, as nothing here tests it.
void BuyJiNengLayer::deliverCharge(std::function<void()> then) {
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  closeButton->setTouchEnabled(false);
  // The charge is held: should the popup go first, it still arrives, once.
  const int charge = holdGrant([type = kind, then = std::move(then)] {
    // The kind is sent as decimal text, so a kind with the value 2 goes out as "2". It is copied
    // into the grant, which therefore does not need the popup's fields.
    engine::NotificationCenter::instance().post(kBuySkill, fmt::format("{}", static_cast<int>(type)));
    if (then) then();
  });
  after(kChargeSeconds, [this, charge] {
    // The grant is made while the popup still exists; removing it may release it, so that comes
    // last.
    makeGrant(charge);
    removeFromParent();
  });
}

// Holds no grant, so closing charges nothing. The popup is removed after half a second, once the
// closing frames have had their time.
void BuyJiNengLayer::closePopup() {
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  closeButton->setTouchEnabled(false);
  after(kCloseSeconds, [this] { removeFromParent(); });
}

}  // namespace quintaro
