/*
 * Sells one locked pet for coins or diamonds. kPrices drives the sale: the pet's row gives the
 * label shown, the currency and amount taken, and the code that picks the analytics event. buy
 * spends first and then calls buySuccessCallBack itself, as no store has to answer. That method
 * unlocks the pet, plays the closing frames and lets leave announce the pet and remove the popup.
 */
#include "core/shop/pets/buy_pet_layer.h"

#include <array>
#include <string>
#include <string_view>

#include "core/shop/currency.h"
#include "core/shop/pets/pet_guide.h"
#include "core/shop/pets/pet_stage.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/reward_types.h"
#include "engine/animation/timeline.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/ShangdianChongwu.csb";
constexpr FrameRange kOpen{0, 30};
constexpr FrameRange kClose{60, 82};
constexpr float kCloseSeconds = 0.5f;
constexpr float kBoughtSeconds = 0.4f;

// Indexed by PetType, so the order has to follow the enum.
constexpr std::array<std::string_view, kPetCount> kNamePictures{"camela", "judi", "michigan", "liana"};
// initUi hides these before it shows the one in use; a label used in kPrices but left out here
// would not be hidden for the other pets.
constexpr std::array<std::string_view, 2> kPriceLabels{"Coin_2", "zuanshi_3"};

constexpr float kPetScale = 1.4f;
constexpr float kPetRaise = 100;
constexpr engine::Vec2 kInfoFromPet{100, 100};
constexpr int kShopZ = 10000;
constexpr int kClosesShopAd = 2;

/// What the popup asks for each pet it sells.
struct PetPrice {
  PetType pet;
  Currency currency;
  int price;
  std::string_view label;
  // Has to be unique in kPrices: buySuccessCallBack sends the event of each row that carries it,
  // so 25 sends "pet_rabbit_buy".
  int purchaseCode;
  std::string_view event;
};
constexpr std::array<PetPrice, 2> kPrices{{
    {PET_RABBIT, Currency::Coins, 10000, "Coin_2", 25, "pet_rabbit_buy"},
    {PET_CHICK, Currency::Diamonds, 800, "zuanshi_3", 26, "pet_chick_buy"},
}};

// Null for a pet without a row; then no price label is shown and buy does nothing.
const PetPrice* priceOf(PetType pet) {
  for (const PetPrice& each : kPrices) {
    if (each.pet == pet) return &each;
  }
  return nullptr;
}

}  // namespace

engine::Ref<BuyPetLayer> BuyPetLayer::createWithType(PetType kind) {
  auto popup = engine::make<BuyPetLayer>();
  if (!popup->initWithType(kind)) return nullptr;
  return popup;
}

bool BuyPetLayer::initWithType(PetType wanted) {
  kind = wanted;
  initUi();
  return true;
}

void BuyPetLayer::initUi() {
  openLayout(kLayout, {.open = kOpen, .close = kClose, .closeDelay = kCloseSeconds});
  timeline = &Popup::timeline();
  closeButton = button("Button_1").get();
  buyButton = button("Button_2").get();
  for (std::string_view label : kPriceLabels) child(label)->setVisible(false);
  for (std::string_view name : kNamePictures) child(name)->setVisible(false);
  onChoice(*closeButton, [this] {
    closeButton->setTouchEnabled(false);
    close();
  });
  onTap(*buyButton, [this] { buy(); });

  buildPreview();
  child(kNamePictures.at(static_cast<size_t>(kind)))->setVisible(true);
  if (const PetPrice* price = priceOf(kind)) child(price->label)->setVisible(true);
}

void BuyPetLayer::buildPreview() {
  engine::Node& frame = *child("Image_2");
  engine::Size size = frame.contentSize();
  // In the frame's own coordinates: a 400 by 300 frame puts the pet and its touch area at 200,
  // 250.
  engine::Vec2 at{size.width / 2, size.height / 2 + kPetRaise};
  PetStage stage = addPetStage(
      frame, kind, {.petAt = at, .touchAt = at, .scale = kPetScale, .infoFromTouch = kInfoFromPet});
  onTap(
      *stage.touchArea, [this] { petGuide(); }, Feedback::None);
  onTap(*stage.info, [this] { petGuide(); });
}

void BuyPetLayer::buy() {
  const PetPrice* price = priceOf(kind);
  if (!price) return;
  if (!spend(price->currency, price->price)) {
    // The shop is made first, then the shop advertisement closed, then the shop shown.
    auto shop = ShopLayer::createWithType(shopTabFor(price->currency));
    SDKUtil::getInstance().closeAd(kClosesShopAd);
    addChild(shop, kShopZ);
    return;
  }
  buyButton->setTouchEnabled(false);
  buySuccessCallBack(price->purchaseCode, 1);
  engine::NotificationCenter::instance().post(std::string(kCoinChange));
}

bool BuyPetLayer::buySuccessCallBack(int purchaseCode, int ok) {
  // choose() is reached only when ok is 1, so a failed answer does not use up the choice.
  if (ok != 1 || !choose()) return false;
  timeline->play(kClose.from, kClose.to, false);
  closeButton->setTouchEnabled(false);
  // Unlocked before leave posts "Buy_Pet", so observers of that notice find the pet already
  // unlocked.
  kPetUnlocked.set(petNumber(kind), true);
  after(kBoughtSeconds, [this] { leave(); });
  for (const PetPrice& each : kPrices) {
    if (each.purchaseCode == purchaseCode) SDKUtil::getInstance().addUserEvent("event", each.event);
  }
  return true;
}

void BuyPetLayer::leave() {
  // The text is the enum value, while the unlock flag is kept under petNumber(kind).
  engine::NotificationCenter::instance().post("Buy_Pet", std::to_string(static_cast<int>(kind)));
  removeFromParent();
}

void BuyPetLayer::petGuide() {
  showPetGuide(*this, kind, {.loopTo = petGuideLoopEnd(kind), .fitHeight = true});
}

}  // namespace quintaro
