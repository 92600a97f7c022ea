/*
 * Confirms and carries out the purchase of one shop deal. buy takes the price and then goes one of
 * three ways: tooShort, payWithCoins or payWithDiamonds. The paid paths reach grant, which marks
 * the deal as sold, shows the reward popup as a child and waits for kLibaoClose; close then has
 * the parent shop redraw its deals. The class has its own close, distinct from Popup::close, and
 * the two are not interchangeable.
 */
#include "core/shop/shop/shop_buy_layer.h"

#include <fmt/format.h>

#include <string>

#include "core/shop/currency.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Shangdiangoumai.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{60, 82};
constexpr float kCloseSeconds = 0.5f;
constexpr float kLightTurnSeconds = 5;
constexpr int kPictureZ = 99;
constexpr engine::Vec2 kDescriptionAt{535, 770};
constexpr int kEventBase = 21;
constexpr int kRewardZ = 100;
/// Slots 0 and 1 sell packs of this many coins a unit.
constexpr int kCoinPack = 10000;
constexpr int kCoinSlots = 2;

void setNumber(engine::Label& label, int value) {
  label.setString(fmt::format("{}", value));
}

}  // namespace

engine::Ref<ShopBuyLayer> ShopBuyLayer::createWithType(int slot, ShopGoods goods) {
  auto popup = engine::make<ShopBuyLayer>();
  if (!popup->initWithType(slot, goods)) return nullptr;
  return popup;
}

ShopBuyLayer::~ShopBuyLayer() {
  engine::NotificationCenter::instance().remove(this, kLibaoClose);
}

bool ShopBuyLayer::initWithType(int slot, ShopGoods deal) {
  dealSlot = slot;
  goods = deal;
  // The layout has to be open before the child and button lookups below can find anything.
  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds});

  closeButton_ = button("Button_1");
  coinLabel_ = child<engine::Label>("BitmapFontLabel_3");
  diamondLabel_ = child<engine::Label>("BitmapFontLabel_3_0");
  setNumber(*coinLabel_, kCoinBalance.get());
  setNumber(*diamondLabel_, kDiamondBalance.get());
  child("zuan")->setVisible(!goods.paidInCoins);
  child("jinbi_0")->setVisible(goods.paidInCoins);
  setNumber(*child<engine::Label>("BitmapFontLabel_1"), goods.cost());

  auto light = child("guan");
  light->runAction(engine::repeatForever(engine::rotateBy(kLightTurnSeconds, 360)));
  auto panel = child("Panel_1");
  // Slots count from 0 and the pictures from 1: slot 0 shows shopProp1.png with shopInfrom1.png.
  auto picture = engine::Sprite::create(fmt::format("shopPic/shopProp{}.png", slot + 1));
  picture->setPosition(light->position());
  light->parent()->addChild(picture, kPictureZ);
  auto words = engine::Sprite::create(fmt::format("shopPic/shopInfrom{}.png", slot + 1));
  words->setPosition(kDescriptionAt);
  panel->addChild(words, kPictureZ);

  onChoice(*closeButton_, [this] {
    closeButton_->setTouchEnabled(false);
    // Qualified on purpose: a plain close() would pick this class's own method, which marks the
    // deal as sold, while leaving by the button must keep it on sale.
    Popup::close();
  });
  onTap(*button("Button_2"), [this] { buy(); });
  return true;
}

// Null when the popup has no parent or its parent is not a shop, so callers test the result.
ShopLayer* ShopBuyLayer::shop() const {
  return dynamic_cast<ShopLayer*>(parent());
}

void ShopBuyLayer::buy() {
  // Comes before spend, so a tap that choose turns down costs nothing.
  if (!choose()) return;
  int price = goods.cost();
  Currency currency = goods.paidInCoins ? Currency::Coins : Currency::Diamonds;
  if (!spend(currency, price)) {
    tooShort();
  } else if (currency == Currency::Coins) {
    payWithCoins(price);
  } else {
    payWithDiamonds(price);
  }
  engine::NotificationCenter::instance().post(kCoinChange);
}

void ShopBuyLayer::tooShort() {
  closeButton_->setTouchEnabled(false);
  after(kCloseSeconds, [this] {
    // The shop is found through parent(), so it must be asked for before removeFromParent cuts
    // that link.
    if (ShopLayer* parentShop = shop()) parentShop->showDiamondFace();
    removeFromParent();
  });
}

void ShopBuyLayer::payWithCoins(int price) {
  SDKUtil::getInstance().FireShopEvent("shop_success", kEventBase + dealSlot, 1, goods.discount);
  // spend has already taken the price, so the stored balance is the new one.
  setNumber(*coinLabel_, kCoinBalance.get());
  closeButton_->setTouchEnabled(false);
  if (dealSlot >= kCoinSlots) grant(goods.count, fmt::format("shop_1_{}", dealSlot + 1), "coin", price);
}

void ShopBuyLayer::payWithDiamonds(int price) {
  SDKUtil::getInstance().FireNewEvent("shop_success", "type", kEventBase + dealSlot);
  setNumber(*diamondLabel_, kDiamondBalance.get());
  // For slots 0 and 1 the count is in packs: a count of 2 grants 20000 coins. The other slots
  // grant the count as it stands.
  int count = dealSlot < kCoinSlots ? goods.count * kCoinPack : goods.count;
  grant(count, fmt::format("shop_1_{}", dealSlot + 1), analyticsName(Currency::Diamonds), price);
}

void ShopBuyLayer::grant(int count, std::string_view event, std::string_view currency, int price) {
  // Sold the moment it is paid: a popup that goes before the reward is shown leaves no deal on sale.
  kDealInStock.set(dealSlot, false);
  addChild(
      GetRewardLayers::createWithType(static_cast<REWARD_TYPE>(goods.rewardType), count, REWARD_SHOW_CORNER),
      kRewardZ);
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addUserEvent("event", event);
  sdk.FireSpendCurrency(event, currency, price);
  // The unqualified close() here is this class's own, so the shop redraws once the reward popup
  // has gone.
  engine::NotificationCenter::instance().observe(this, std::string(kLibaoClose),
                                                 [this](std::string_view) { close(); });
}

void ShopBuyLayer::close() {
  engine::NotificationCenter::instance().remove(this, kLibaoClose);
  closeButton_->setTouchEnabled(false);
  kDealInStock.set(dealSlot, false);
  if (ShopLayer* parentShop = shop()) {
    // The delay runs on the shop and not on this popup, which is on its way out; the lambda
    // therefore captures the shop alone. The half second matches the popup's own closing delay.
    parentShop->after(kCloseSeconds, [parentShop] { parentShop->freshDaojuView(); });
  }
  Popup::close();
}

void ShopBuyLayer::onExit() {
  // Stops listening on leaving the scene, so a later reward popup's notice cannot start close on a
  // popup that is no longer shown. The destructor does the same for one that never got that far.
  engine::NotificationCenter::instance().remove(this, kLibaoClose);
  BaseLayer::onExit();
}

}  // namespace quintaro
