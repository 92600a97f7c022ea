/*
 * Runs the shop: three lists (gift packs, deals and diamond packs), one of them shown at a time,
 * plus a rewarded video slot and the balances. currentTab says which list freshView shows, and
 * freshDaojuView redraws the deal cards before calling it. Deals are bought through a ShopBuyLayer
 * on top, packs for money through buyForMoney and its callback, and the video through the SDK.
 * shopJump runs once a second to keep both countdowns current. Whatever changes a balance here
 * must be followed by writeBalances, because the labels do not follow the stored values by
 * themselves.
 */
#include "core/shop/shop/shop_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/services/achievement_system.h"
#include "core/services/common_tool.h"
#include "core/services/day_keys.h"
#include "core/services/global_schedule.h"
#include "core/services/life_system.h"
#include "core/shop/currency.h"
#include "core/shop/goods_catalogue.h"
#include "core/shop/shop/shop_buy_layer.h"
#include "core/ui/design_size.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/animation/layout.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "sdk/placements.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Shangdian.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{60, 85};
constexpr float kCloseSeconds = 0.5f;
constexpr float kLayoutY = 10;
constexpr float kTallListScale = 1.6f;
constexpr engine::Size kDiamondListSize{795, 790};
constexpr uint8_t kScrollBarOpacity = 200;
constexpr float kJumpSeconds = 1;
/// The purchase's rewards over the shop, and the video's.
constexpr int kRewardZ = 20000;
constexpr int kVideoRewardZ = 1000;
constexpr int kVideoFromLevel = 5;
constexpr int kDealEventBase = 21;
constexpr int kGiftPackEventBase = 11;
constexpr int kDiamondPackEventBase = 31;
constexpr float kOldPriceScale = 0.8f;
constexpr float kPriceScale = 0.44f;
constexpr float kUndiscountedPriceX = 120;
constexpr engine::Vec2 kDiscountedPriceAt{175, 45};

constexpr std::string_view kVideoReady = "CSBs/Shangdian/linzuanshi5.png";
constexpr std::string_view kVideoWaiting = "buttondiamonCD.png";
constexpr std::string_view kFreePicture = "CSBs/Chengjiu/lin.png";
constexpr std::string_view kCloseShopLayer = "closeShopLayer";

// The position in this list is the slot number, which also selects the deal, its stock flag and
// its analytics event, so the order matters.
constexpr std::array<std::string_view, kDealSlots.size()> kDealNodes{
    "dikuai_1_0_0", "dikuai_0_1_0_0", "dikuai_0_0_0_0", "dikuai_1",
    "dikuai_0_1",   "dikuai_0_0_0",   "dikuai_1_0",     "dikuai_0_1_0"};
// The order sets the analytics events, counted up from 31; the product sold comes from each
// button's tag instead.
constexpr std::array<std::string_view, 6> kDiamondPacks{"zuan150",  "zuan300",  "zuan750",
                                                        "zuan1700", "zuan3200", "zuan8200"};
constexpr std::array<std::string_view, 4> kGiftPacks{"libao_1", "libao_2", "libao_3", "libao_4"};
// In rising order of discount value: the entry at i is shown when the discount equals
// kLowestDiscount + i.
constexpr std::array<std::string_view, 4> kDiscountBadges{"6zhe", "7zhe", "8zhe", "9zhe"};
/// Slots 0 and 1 sell coins, always for diamonds.
constexpr size_t kFirstPropSlot = 2;

// Tells the deals opened at the bottom apart from the rest, so it must run before freshView turns
// kDealsAtBottom into kDealTab. Any tab other than those two reports as "package".
std::string_view tabName(int tab) {
  if (tab == ShopLayer::kDiamondTab) return "Jewel";
  if (tab == ShopLayer::kDealsAtBottom) return "Item";
  return "package";
}

void setNumber(engine::Label& label, int value) {
  label.setString(fmt::format("{}", value));
}

}  // namespace

engine::Ref<ShopLayer> ShopLayer::createWithType(int tab) {
  auto shop = engine::make<ShopLayer>();
  if (!shop->initWithType(tab)) return nullptr;
  return shop;
}

ShopLayer::~ShopLayer() {
  engine::NotificationCenter::instance().remove(this, kVideoCallback);
}

bool ShopLayer::initWithType(int tab) {
  currentTab = tab;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.FirebaselogEvent("shop_show", "type", tabName(tab), "");
  engine::NotificationCenter::instance().observe(this, std::string(kVideoCallback),
                                                 [this](std::string_view) { videoResult(); });

  engine::Size visible = engine::Director::instance().visibleSize();
  engine::LayoutRoot& root = openLayout(kLayout,
                                        {.open = kOpenFrames,
                                         .close = kCloseFrames,
                                         .closeDelay = kCloseSeconds,
                                         .closeSound = kPopupCloseSound},
                                        ScreenFit::AsMade);
  // Stretches each axis by its own factor, so the layout fills the screen even when the
  // proportions differ from the design's.
  root.setScale(visible.width / kDesignWidth, visible.height / kDesignHeight);
  root.setPositionY(kLayoutY);
  engine::ui::Button* closeButton = button("Button_1").get();
  // Undoes the root's stretch for the close button, which keeps its made size and shape: where the
  // root is 1.25 times as tall, the button is scaled by 0.8.
  closeButton->setScale(kDesignWidth / visible.width, kDesignHeight / visible.height);
  onChoice(*closeButton, [this, closeButton] {
    closeButton->setTouchEnabled(false);
    close();
  });

  giftList_ = child<engine::ui::ScrollView>("ScrollView_3");
  dealList_ = child<engine::ui::ScrollView>("ScrollView_2");
  diamondList_ = child<engine::ui::ScrollView>("ScrollView_1");
  countdown_ = child<engine::Label>("BitmapFontLabel_2");
  coinLabel_ = child<engine::Label>("BitmapFontLabel_3");
  diamondLabel_ = child<engine::Label>("BitmapFontLabel_3_0");
  videoSlot_ = button("dikuai_0_1_0_0_0");
  // The cards must be collected before freshDaojuView draws into them.
  for (size_t slot = 0; slot < kDealSlots.size(); ++slot) dealSlots_[slot] = button(kDealNodes[slot]);
  setUpLists();

  // Decided once: a video ready, past the first levels, and today's videos not all watched.
  videoSlot_->setVisible(sdk.hasVideo() && sdk_keys::kHighestLevel.get() >= kVideoFromLevel &&
                         CommonTool::isVideoReady());
  countdown_->setVisible(false);
  child("shua")->setVisible(false);
  child("shuaxin")->setVisible(false);
  setUpButtons();

  writeBalances();
  // For kDealsAtBottom this call scrolls the list and switches currentTab to kDealTab, so the
  // freshView inside freshDaojuView below does not scroll again.
  freshView();
  freshDaojuView();
  // Called directly as well as scheduled; otherwise both countdowns would show the layout's own
  // text for the first second.
  shopJump();
  schedule(
      "shopJump", [this](float) { shopJump(); }, kJumpSeconds);
  return true;
}

void ShopLayer::setUpLists() {
  diamondList_->setScrollBarEnabled(true);
  diamondList_->setScrollBarOpacity(kScrollBarOpacity);
  engine::Size visible = engine::Director::instance().visibleSize();
  if (visible.height > kDesignHeight) {
    // Squeezes the lists more the taller the screen is: a height of twice the width gives 1.6 / 2
    // = 0.8.
    float scale = kTallListScale / (visible.height / visible.width);
    for (auto* list : {giftList_.get(), dealList_.get(), diamondList_.get()}) list->setScaleY(scale);
    // Makes up for the squeeze with a longer list area: a screen 1.25 times the design height gets
    // 790 * 1.25 = 987.5.
    diamondList_->setContentSize(
        {kDiamondListSize.width, visible.height / kDesignHeight * kDiamondListSize.height});
  }
}

void ShopLayer::setUpButtons() {
  onTap(*button("libao"), [this] {
    currentTab = kGiftTab;
    freshView();
  });
  onTap(*button("daoju"), [this] {
    currentTab = kDealTab;
    freshView();
  });
  onTap(*button("zuan"), [this] {
    currentTab = kDiamondTab;
    freshView();
  });
  onTap(*button("shuaxin"), [this] { refreshDeals(); });
  onTap(*videoSlot_, [this] { watchVideo(); });

  // Read once while the buttons are set up, so a later change of the setting does not alter the
  // price signs of an open shop.
  bool storeOn = sdk_keys::kStoreOn.get();
  for (size_t k = 0; k < kDiamondPacks.size(); ++k) {
    auto pack = child(kDiamondPacks[k]);
    auto buy = layoutChild<engine::ui::Button>(layout(), "Button_5", pack.get());
    int event = kDiamondPackEventBase + static_cast<int>(k);
    // The product id is the tag the layout gave the button, copied into the handler now. The event
    // number depends on the position alone: 31 for the first pack, 36 for the sixth.
    onTap(*buy, [this, product = buy->tag(), event] { buyPack(product, event); });
    if (!storeOn) {
      // Without a store every pack is free: its price gives way to the claim sign.
      auto price = layoutChild<engine::Node>(layout(), "6yuan", buy.get());
      price->setVisible(false);
      auto free = engine::Sprite::create(kFreePicture);
      free->setPosition(price->position());
      buy->addChild(free);
    }
  }
  for (size_t k = 0; k < kGiftPacks.size(); ++k) {
    auto pack = child(kGiftPacks[k]);
    auto buy = layoutChild<engine::ui::Button>(layout(), "Button_3_0", pack.get());
    int event = kGiftPackEventBase + static_cast<int>(k);
    // The same wiring as for the diamond packs, with events 11 to 14.
    onTap(*buy, [this, product = buy->tag(), event] { buyPack(product, event); });
  }
}

// Clears the tab marks, the lists and the deal countdown with its refresh button, so that a caller
// needs to turn on just what its own tab uses.
void ShopLayer::hideAllFaces() {
  for (std::string_view face : {"libaoxuan", "daojuxuan", "zuanshixuan", "shua", "shuaxin"}) {
    child(face)->setVisible(false);
  }
  giftList_->setVisible(false);
  dealList_->setVisible(false);
  diamondList_->setVisible(false);
  countdown_->setVisible(false);
}

void ShopLayer::freshView() {
  hideAllFaces();
  if (currentTab == kDealsAtBottom || currentTab == kDealTab) {
    child("daojuxuan")->setVisible(true);
    dealList_->setVisible(true);
    // Opening at the bottom is a one-time request: the tab becomes kDealTab below, and later
    // redraws leave the player's scroll position alone.
    if (currentTab == kDealsAtBottom) dealList_->scrollToBottom();
    countdown_->setVisible(true);
    child("shua")->setVisible(true);
    child("shuaxin")->setVisible(true);
    currentTab = kDealTab;
  } else if (currentTab == kGiftTab) {
    child("libaoxuan")->setVisible(true);
    giftList_->setVisible(true);
  } else {
    // Any value that is neither a deal tab nor the gift tab ends up on the diamond packs.
    child("zuanshixuan")->setVisible(true);
    diamondList_->setVisible(true);
  }
}

// Shows the diamond packs without touching currentTab, so the next freshView goes back to the tab
// the player had chosen.
void ShopLayer::showDiamondFace() {
  hideAllFaces();
  child("zuanshixuan")->setVisible(true);
  diamondList_->setVisible(true);
}

void ShopLayer::freshDaojuView() {
  std::array<ShopGoods, kDealSlots.size()> deals = CommonTool::getPropZuanAnCoin();
  for (size_t slot = 0; slot < deals.size(); ++slot) drawDeal(slot, deals[slot]);
  // Sent with each redraw, whether or not a balance has changed, so observers must cope with
  // repeats.
  engine::NotificationCenter::instance().post(kCoinChange);
  freshView();
  writeBalances();
}

void ShopLayer::drawDeal(size_t slot, const ShopGoods& goods) {
  engine::ui::Button& card = *dealSlots_[slot];
  const engine::LayoutRoot& root = layout();
  auto inCard = [&root, &card](std::string_view name) {
    return layoutChild<engine::Node>(root, name, &card);
  };
  // The tag is the slot number, not a product id as on the pack buttons.
  card.setTag(static_cast<int>(slot));

  auto badge = inCard("dazhetiao");
  for (size_t i = 0; i < kDiscountBadges.size(); ++i) {
    layoutChild<engine::Node>(root, kDiscountBadges[i], badge.get())
        ->setVisible(goods.discount == kLowestDiscount + static_cast<int>(i));
  }
  auto coinIcon = inCard("jinbi1_0");
  auto diamondIcon = inCard("zuanshi");
  // Prop slots can cost either currency and show one icon of the two. In the coin slots the coin
  // icon stays as the layout has it, and the diamond icon is turned on for the price.
  if (slot >= kFirstPropSlot) {
    coinIcon->setVisible(goods.paidInCoins);
    diamondIcon->setVisible(!goods.paidInCoins);
  } else {
    diamondIcon->setVisible(true);
  }

  int unitPrice = goods.paidInCoins ? goods.coinPrice : goods.diamondPrice;
  auto oldPrice = layoutChild<engine::Label>(root, "BitmapFontLabel_1_0_0", &card);
  auto price = layoutChild<engine::Label>(root, "BitmapFontLabel_1_0", &card);
  oldPrice->setScale(kOldPriceScale);
  // The full price of the whole deal: 3 units at 50 show 150 here, next to the price actually
  // charged.
  setNumber(*oldPrice, goods.count * unitPrice);
  price->setScale(kPriceScale);
  setNumber(*price, goods.cost());
  bool discounted = goods.discount != kUndiscounted;
  if (discounted) {
    price->setPosition(kDiscountedPriceAt);
  } else {
    price->setPositionX(kUndiscountedPriceX);
  }
  // The old price, the badge and the line named huaxian go together; without a discount the single
  // price stands alone.
  oldPrice->setVisible(discounted);
  badge->setVisible(discounted);
  inCard("huaxian")->setVisible(discounted);

  // A slot without a stored flag counts as sold out.
  bool forSale = kDealInStock.get(static_cast<int>(slot), false);
  inCard("quehuo")->setVisible(!forSale);
  if (forSale) {
    // Captures the goods by value, as the reference points into an array local to freshDaojuView
    // that is gone before a tap can come.
    onTap(card, [this, slot, goods] { buyDeal(slot, goods); });
  } else {
    // A sold-out card still gets a handler, an empty one without sound, since the same cards are
    // drawn again after each sale and refresh.
    onTap(
        card, [] {}, Feedback::None);
  }
}

void ShopLayer::buyDeal(size_t slot, const ShopGoods& goods) {
  int index = static_cast<int>(slot);
  SDKUtil::getInstance().FireShopEvent("shop_click", kDealEventBase + index, goods.paidInCoins ? 1 : 0,
                                       goods.discount);
  // The popup must be a direct child of the shop: it finds its way back through its parent to
  // redraw the deals or show the diamond packs.
  addChild(ShopBuyLayer::createWithType(index, goods), ShopBuyLayer::kZ);
}

void ShopLayer::refreshDeals() {
  // The price is taken first; when the balance is short, the present deals stay and the player is
  // shown the diamond packs.
  if (!spend(Currency::Diamonds, kRefreshPrice)) {
    showDiamondFace();
    return;
  }
  // The new deals have to be stored before freshDaojuView at the end reads them back.
  CommonTool::setPropsZuanAndCoin();
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addUserEvent("event", "shop_1_refresh");
  sdk.FireSpendCurrency("shop_1_refresh", analyticsName(Currency::Diamonds), kRefreshPrice);
  LifeSystem::getInstance()->setTimeShopNow();
  freshDaojuView();
}

void ShopLayer::buyPack(int goodsId, int event) {
  SDKUtil::getInstance().FireNewEvent("shop_click", "type", event);
  // Starts the payment and grants nothing itself; the goods come in buySuccessCallBack.
  buyForMoney(this, &ShopLayer::buySuccessCallBack, goodsId);
}

bool ShopLayer::buySuccessCallBack(int goodsId, int ok) {
  // Any result but 1 counts as not bought: no reward, no event, and false goes back to the caller.
  if (ok != 1) return false;
  SDKUtil& sdk = SDKUtil::getInstance();
  // Turns a goods id into an event number, with a different shift for each kind of pack: an id of
  // 4 below the first gift pack reports 31, and a gift pack id of 15 reports 11, the numbers at
  // which the click events start.
  sdk.FireNewEvent("shop_success", "type", goodsId < goods::kFirstGiftPack ? goodsId + 27 : goodsId - 4);
  RewardBundle grant = goodsGrant(goodsId, GoodsSeller::Shop);
  if (!grant.empty()) {
    addChild(GetRewardLayers::createWithType(grant, REWARD_SHOW_CORNER), kRewardZ);
    // Packs without diamonds are left out of the earning events; for the others, shop_2_ is
    // followed by the pack's place counted from 1.
    if (int diamonds = packDiamonds(goodsId); diamonds > 0) {
      sdk.addUserEvent("event", fmt::format("shop_2_{}", goodsId - goods::kFirstDiamondPack + 1));
      sdk.FireEarnCurrency(analyticsName(Currency::Diamonds), diamonds);
    }
  }
  engine::NotificationCenter::instance().post(kCoinChange);
  writeBalances();
  freshView();
  return true;
}

void ShopLayer::shopJump() {
  LifeSystem& life = *LifeSystem::getInstance();
  int left = life.shopRefreshSeconds - life.shopSeconds;
  // Hours are written plain, minutes and seconds with two digits: 3725 seconds left read 1:02:05.
  countdown_->setString(fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));

  const engine::LayoutRoot& root = layout();
  auto face = layoutChild<engine::Sprite>(root, "xin", videoSlot_.get());
  auto plate = layoutChild<engine::Node>(root, "daojishi", videoSlot_.get());
  auto cooldown = layoutChild<engine::Label>(root, "BitmapFontLabel_2", videoSlot_.get());
  int watched = GlobalSchedule::getdiamonCDTime();
  bool waiting = watched < kVideoCooldownSeconds;
  plate->setVisible(waiting);
  cooldown->setVisible(waiting);
  // The slot takes no taps during the cool-down, so a new video cannot be started from it until
  // the wait is over.
  videoSlot_->setTouchEnabled(!waiting);
  if (waiting) {
    // A save may hold a cool-down below nothing: the wait shown is never more than the whole of it.
    int remaining = kVideoCooldownSeconds - std::max(watched, 0);
    face->setTexture(kVideoWaiting);
    // Minutes are not wrapped into hours: 125 seconds read 02:05, and 3600 would read 60:00.
    cooldown->setString(fmt::format("{:02}:{:02}", remaining / 60, remaining % 60));
  } else {
    face->setTexture(kVideoReady);
  }
}

void ShopLayer::watchVideo() {
  SDKUtil& sdk = SDKUtil::getInstance();
  // Set before the video starts, because videoResult compares it to tell whether the result
  // belongs to the shop.
  sdk.videoRequester = VIDEO_REQ_SHOP_DIAMONDS;
  sdk.playVideo(this, &ShopLayer::playVideoCallBack, AD_FREE);
}

void ShopLayer::videoResult() {
  // The notice carries no check of who asked for the video, so results meant for another requester
  // are dropped here.
  if (SDKUtil::getInstance().videoRequester == VIDEO_REQ_SHOP_DIAMONDS) playVideoCallBack();
}

void ShopLayer::playVideoCallBack() {
  GlobalSchedule::resetdiamon();
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addUserEvent("event", "video_diamonds");
  sdk.FireEarnCurrency("video_diamonds", kVideoDiamonds);
  // Added as a child of the shop, so the reward popup goes too if the shop is removed.
  addChild(GetRewardLayers::createWithType(REWARD_ZUAN, kVideoDiamonds, REWARD_SHOW_CORNER), kVideoRewardZ);
  AchievementSystem::getInstance()->addTask(TASK_WATCH_VIDEO, 1);
  const StoredInt& watched = keys::kDiamondVideo.count;
  watched.add(1);
}

void ShopLayer::writeBalances() {
  setNumber(*coinLabel_, kCoinBalance.get());
  setNumber(*diamondLabel_, kDiamondBalance.get());
}

void ShopLayer::onExit() {
  // A shop that has left the scene must not answer a video result, as its reward popup would have
  // nowhere to show. The destructor repeats this for a shop that was never shown.
  engine::NotificationCenter::instance().remove(this, kVideoCallback);
  // Sent while the shop is still leaving, before the base class does its own part of the exit.
  engine::NotificationCenter::instance().post(kCloseShopLayer);
  BaseLayer::onExit();
}

}  // namespace quintaro
