/*
 * Sells one item inside a running level: builds the popup from a layout, takes diamonds and hands
 * the goods to the live board. A purchase runs from buy() through the balance test, choose() and
 * spend() to buySuccessCallBack(), which picks grantProp() or grantTenShots() by purchase index,
 * not by kind. Both grants start leave(), so a sale also closes the popup. The board is reached
 * through a weak reference and may be absent.
 */
#include "level/popups/shop/buy_prop_layer.h"

#include <string>
#include <utility>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "core/shop/currency.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/reward_types.h"
#include "engine/actions/actions.h"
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
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/ShangdianRMB.csb";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{60, 82};
constexpr float kLeaveSeconds = 0.5f;
/// The shop opens inside the popup, above its board.
constexpr int kShopZ = 10000;
constexpr int kOnPanelZ = 100;
/// The description lies this far below the prop's picture.
constexpr float kDescriptionBelow = 150;
constexpr float kRaysScale = 1.5f;
constexpr float kRaysTurnSeconds = 1;
constexpr std::string_view kTenShotsTitle = "tenBallTitle.png";
constexpr float kTenShotsSignScale = 1;
constexpr int kTenShots = 10;

/// The analytics events of a prop bought, by purchase index.
constexpr std::array<std::string_view, 3> kBoughtEvents{"colorledBall_buy_game", "bigBomb_buy_game",
                                                        "vine_buy_game"};

}  // namespace

engine::Ref<BuyPropLayer> BuyPropLayer::createWithType(BUY_PROP_TYPE kind) {
  auto popup = engine::make<BuyPropLayer>();
  if (!popup->initWithType(kind)) return nullptr;
  return popup;
}

bool BuyPropLayer::initWithType(BUY_PROP_TYPE type) {
  // sale() indexes kPropSales with the kind unchecked, so this test has to stay ahead of initUi().
  // A value such as 4 cast to the enum stops here, and createWithType() returns null.
  if (type < BUY_PROP_COLOR || type > BUY_PROP_TEN_STEPS) return false;
  kind = type;
  initUi();
  return true;
}

void BuyPropLayer::initUi() {
  // Nothing on the board can be touched while the popup shows.
  auto touchTaker = engine::ui::Layout::create();
  touchTaker->setContentSize(engine::Director::instance().visibleSize());
  touchTaker->setTouchEnabled(true);
  addChild(touchTaker);

  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kLeaveSeconds});
  auto panel = child("Panel_1");
  closeButton = button("Button_1").get();
  buyButton = button("Button_2").get();
  onChoice(*closeButton, [this] { leave(); });
  // The layout holds two price pictures and one is hidden: kinds at 150 lose the first, those at
  // 300 the second. Any price other than the colour ball's counts as the dearer one.
  const bool cheap = sale().price == kPropSales[BUY_PROP_COLOR].price;
  child(cheap ? "zuanshi_3_0_0" : "zuanshi_3_0")->setVisible(false);

  auto rays = child("guan");
  rays->setScale(kRaysScale);
  rays->runAction(engine::repeatForever(engine::rotateBy(kRaysTurnSeconds, 360)));

  auto picture = sale().pictureIsFrame ? engine::Sprite::createWithFrameName(sale().picture)
                                       : engine::Sprite::create(sale().picture);
  picture->setPosition(rays->position());
  picture->setScale(sale().pictureScale);
  panel->addChild(picture, kOnPanelZ);
  auto description = engine::Sprite::createWithFrameName(sale().description);
  description->setPosition(rays->position().x, rays->position().y - kDescriptionBelow);
  panel->addChild(description, kOnPanelZ);
  // A plain tap, not a choice: a tap with too few diamonds must leave the popup usable, so buy()
  // calls choose() itself once the balance suffices.
  onTap(*buyButton, [this] { buy(); });

  if (kind == BUY_PROP_TEN_STEPS) child<engine::Sprite>("goumaidaoju")->setTexture(kTenShotsTitle);
}

void BuyPropLayer::buy() {
  SDKUtil& sdk = SDKUtil::getInstance();
  if (kind == BUY_PROP_TEN_STEPS) sdk.addUserEvent("event", "game_diamonds_10_click");
  // A balance equal to the price is enough: 150 diamonds buy a colour ball, 149 open the shop.
  if (balanceOf(Currency::Diamonds).get() < sale().price) {
    // Nothing is spent and the popup stays, to buy once the diamonds are topped up in
    // the shop above it.
    sdk.closeAd(2);
    addChild(ShopLayer::createWithType(shopTabFor(Currency::Diamonds)), kShopZ);
    return;
  }
  // Fails when closing or an earlier purchase was chosen first. It stands before spend(), so a
  // losing tap costs nothing.
  if (!choose()) return;
  if (kind == BUY_PROP_TEN_STEPS) sdk.addUserEvent("event", "game_diamonds_10_suceess");
  buyButton->setTouchEnabled(false);
  spend(Currency::Diamonds, sale().price);
  buySuccessCallBack(sale().purchaseIndex, 1);
  engine::NotificationCenter::instance().post(kCoinChange);
}

bool BuyPropLayer::buySuccessCallBack(int purchaseIndex, int ok) {
  if (ok != 1) return false;
  // Indexes follow the purchase order, not BUY_PROP_TYPE: the vine is kind 1 but arrives as 2.
  // Index 3 is taken out first as the shots; the rest must fit kProps, and a negative or larger
  // index grants nothing.
  if (purchaseIndex == kPropSales[BUY_PROP_TEN_STEPS].purchaseIndex) {
    grantTenShots();
  } else if (purchaseIndex >= 0 && purchaseIndex < static_cast<int>(kProps.size())) {
    grantProp(purchaseIndex);
  } else {
    return false;
  }
  return true;
}

void BuyPropLayer::leave(std::function<void()> then) {
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  closeButton->setTouchEnabled(false);
  // The popup is removed last, because removal may destroy it while this function still uses it.
  // An empty `then` is skipped.
  after(kLeaveSeconds, [this, then = std::move(then)] {
    if (then) then();
    removeFromParent();
  });
}

void BuyPropLayer::grantProp(int purchaseIndex) {
  // The board's props go by the purchase's order: colour, bomb, vine.
  const auto prop = static_cast<size_t>(purchaseIndex);
  const StoredInt count = kProps[prop].count;
  // Added before the board is asked to load it, since loading takes one unit off. Without a live
  // board the unit stays in the count.
  count.add(1);
  leave([] { playSound("Sounds/nice.mp3"); });
  // The bought unit goes straight into the launcher, which takes it from the count again.
  if (engine::Ref<BubbleClear> board = AnimationPool::getInstance().liveBoard.lock()) {
    if (prop == kColorProp) board->useColor();
    if (prop == kBombProp) board->bombColor();
    if (prop == kVineProp) board->vineColor();
  }
  if (prop == kVineProp) engine::log::info("vine_buy_game");
  SDKUtil::getInstance().addUserEvent("event", kBoughtEvents[prop]);
}

void BuyPropLayer::grantTenShots() {
  leave();
  engine::Ref<BubbleClear> board = AnimationPool::getInstance().liveBoard.lock();
  if (!board) return;
  // With shots left, the board's offers of more are hidden, skipping those that are null; at zero
  // they are left as they are.
  if (board->stepsLeft > 0) {
    for (engine::Node* offer : {static_cast<engine::Node*>(board->tenBallGlow.get()),
                                static_cast<engine::Node*>(board->videoBallGlow.get()),
                                static_cast<engine::Node*>(board->videoBallButton.get()),
                                static_cast<engine::Node*>(board->tenBallButton.get())}) {
      if (offer) offer->setVisible(false);
    }
  }
  showWaitingBalls(*board);
  engine::log::info("tenSteps_buy_game");
  // The shots are added inside the function given to flyInShots(), so 3 left become 13 there, not
  // here. It captures nothing of the popup, which leave() removes after half a second, and works
  // on the board passed to it.
  flyInShots(engine::Sprite::createWithFrameName("jia10.png"), kTenShotsSignScale, [](BubbleClear& live) {
    live.stepsLeft += kTenShots;
    showShotsCount(live);
    if (live.lowStepsBackground) live.lowStepsBackground->setVisible(false);
  });
}

}  // namespace quintaro
