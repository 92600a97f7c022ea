/*
 * Sells one pre-level prop in three pack sizes. The popup is filled in once, from the prop's index
 * and the goods; a tap on a pack then goes to buy, which takes the price before anything is
 * granted. After a purchase the popup stays as the parent of the reward popup and waits for the
 * kLibaoClose notice, which removes both. Short of the price, it opens the shop above itself and
 * stays open.
 */
#include "core/shop/prelevel/prop_purchase_layer.h"

#include <string>
#include <string_view>

#include "core/shop/currency.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "core/ui/video_offer.h"
#include "engine/animation/timeline.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Shangdianfuzhudaoju.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{60, 82};
constexpr float kCloseSeconds = 0.5f;
constexpr int kRewardZ = 100;
constexpr int kShopZ = 10000;
constexpr int kPicturesZ = 99;

/// How each pre-level prop shows and is reported: its icon and description frames, and the stem
/// of its analytics names (followed by the option, 1 to 3).
struct PropLook {
  std::string_view icon;
  std::string_view description;
  std::string_view analytics;
};

// Indexed by propIndex, so the order of the rows must match the numbers that callers pass to
// createWithType.
constexpr std::array<PropLook, 4> kPropLooks{
    PropLook{"sanqiu.png", "threeBallInfom.png", "thirdball_buy_select_"},
    PropLook{"zha.png", "littleBombInform.png", "littleBomb_buy_select_"},
    PropLook{"jia10.png", "tenInform.png", "tenSteps_buy_select_"},
    PropLook{"caiqiu.png", "colorInform.png", "colorledBall_buy_select_"},
};

constexpr engine::Vec2 kDescriptionAt{400, 780};
constexpr float kPackIconScale = 0.75f;
constexpr std::array<engine::Vec2, 3> kPackIconsAt{engine::Vec2{200, 645}, engine::Vec2{200, 500},
                                                   engine::Vec2{200, 360}};

/// The amounts the spend events report for options 1 to 3: the full prices of the slots' goods,
/// whatever was charged.
constexpr std::array<int, 3> kReportedCoins{1000, 3000, 9000};
constexpr std::array<int, 3> kReportedDiamonds{88, 264, 792};

/// The purchases that the analytics report: the coin props for coins, ten shots for diamonds.
bool reported(const ShopGoods& goods) {
  if (goods.paidInCoins) {
    return goods.rewardType == REWARD_PROP_BOMB_OUT || goods.rewardType == REWARD_PROP_3BALLCHANGE ||
           goods.rewardType == REWARD_PROP_COLOR_OUT;
  }
  return goods.rewardType == REWARD_PROP_TENBALLS;
}

}  // namespace

int packPrice(const PropPack& pack, int unitPrice) {
  return static_cast<int>(static_cast<double>(pack.units) * unitPrice * pack.priceShare);
}

engine::Ref<FuZhuDaoJuLayer> FuZhuDaoJuLayer::createWithType(int propIndex, ShopGoods goods) {
  auto popup = engine::make<FuZhuDaoJuLayer>();
  if (!popup->initWithType(propIndex, goods)) return nullptr;
  return popup;
}

FuZhuDaoJuLayer::~FuZhuDaoJuLayer() {
  engine::NotificationCenter::instance().removeAll(this);
}

bool FuZhuDaoJuLayer::initWithType(int index, ShopGoods offer) {
  // Both fields must be set before initUi, which picks the currency, the prices and the pictures
  // from them.
  propIndex = index;
  goods = offer;
  initUi();
  return true;
}

int FuZhuDaoJuLayer::unitPrice() const {
  return goods.paidInCoins ? goods.coinPrice : goods.diamondPrice;
}

void FuZhuDaoJuLayer::initUi() {
  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds});
  auto panel = child("Panel_1");
  closeButton = button("Button_1");
  onChoice(*closeButton, [this] {
    closeButton->setTouchEnabled(false);
    // Without an argument this is the inherited Popup::close; the overload that takes a notice
    // removes the popup at once.
    close();
  });

  int unit = unitPrice();
  for (size_t option = 0; option < kPropPacks.size(); ++option) {
    const PropPack& pack = kPropPacks[option];
    engine::ui::Button& buy = *(buyButtons[option] = button(pack.button));
    // The search starts at the button because the same child names are looked up in each of the
    // three.
    layoutChild<engine::Node>(layout(), "zuan", &buy)->setVisible(!goods.paidInCoins);
    layoutChild<engine::Node>(layout(), "jinbi_0", &buy)->setVisible(goods.paidInCoins);
    layoutChild<engine::Label>(layout(), "BitmapFontLabel_1", &buy)
        ->setString(std::to_string(packPrice(pack, unit)));
    // The single unit is sold at its full price, so it has no second, undiscounted figure to fill
    // in.
    if (pack.units > 1) {
      layoutChild<engine::Label>(layout(), "BitmapFontLabel_1_0", &buy)
          ->setString(std::to_string(pack.units * unit));
    }
  }

  auto light = child("guan");
  turnGlowForever(*light);
  // An index outside 0 to 3 makes at() throw here.
  const PropLook& look = kPropLooks.at(static_cast<size_t>(propIndex));
  auto icon = engine::Sprite::createWithFrameName(look.icon);
  icon->setPosition(light->position());
  panel->addChild(icon, kPicturesZ);
  auto description = engine::Sprite::createWithFrameName(look.description);
  description->setPosition(kDescriptionAt);
  panel->addChild(description, kPicturesZ);
  for (engine::Vec2 at : kPackIconsAt) {
    auto small = engine::Sprite::createWithFrameName(look.icon);
    small->setScale(kPackIconScale);
    small->setPosition(at);
    panel->addChild(small, kPicturesZ);
  }
  for (size_t option = 0; option < kPropPacks.size(); ++option) {
    onTap(*buyButtons[option], [this, option] { buy(static_cast<int>(option)); });
  }
}

void FuZhuDaoJuLayer::buy(int option) {
  const PropPack& pack = kPropPacks.at(static_cast<size_t>(option));
  Currency currency = goods.paidInCoins ? Currency::Coins : Currency::Diamonds;
  // Nothing has been granted or reported yet when the balance is too low, so returning here leaves
  // the offer as it was.
  if (!spend(currency, packPrice(pack, unitPrice()))) {
    addChild(ShopLayer::createWithType(shopTabFor(currency)), kShopZ);
    return;
  }
  choose();
  // Plays the closing frames without removing the popup: the reward popup added below is its child
  // and would go with it.
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  closeButton->setTouchEnabled(false);
  addChild(GetRewardLayers::createWithType(static_cast<REWARD_TYPE>(goods.rewardType), pack.units,
                                           REWARD_SHOW_CORNER),
           kRewardZ);
  auto& notices = engine::NotificationCenter::instance();
  notices.observe(this, std::string(kLibaoClose), [this](std::string_view notice) { close(notice); });

  if (reported(goods)) {
    const PropLook& look = kPropLooks.at(static_cast<size_t>(propIndex));
    // Options count from 0 and the names from 1: prop 0 with option 1 reports
    // "thirdball_buy_select_2".
    std::string name = std::string(look.analytics) + std::to_string(option + 1);
    const auto& amounts = goods.paidInCoins ? kReportedCoins : kReportedDiamonds;
    SDKUtil& sdk = SDKUtil::getInstance();
    sdk.addUserEvent("event", name);
    sdk.FireSpendCurrency(name, analyticsName(currency), amounts.at(static_cast<size_t>(option)));
  }
  notices.post(kCoinChange);
  notices.post(kPropChange);
}

void FuZhuDaoJuLayer::close(std::string_view) {
  // Holds a reference until the method returns, since leaving the parent may drop the last one
  // while the popup's own code is still running.
  engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
  engine::NotificationCenter::instance().remove(this, kLibaoClose);
  removeFromParent();
}

}  // namespace quintaro
