/*
 * Sells the elf with a small bundle for real money. The buy button sends the request through
 * buyForMoney, and nothing is granted until buySuccessCallBack gets ok 1. It then shows the bundle
 * in a reward popup, unlocks the elf and waits for "libao_close". That notice runs removeSelf,
 * which tells the opener, plays the closing frames and removes the popup. fromStart picks which
 * notice the opener gets.
 */
#include "core/shop/pets/estel_sale_layer.h"

#include <cmath>
#include <string_view>

#include "core/shop/goods_catalogue.h"
#include "core/shop/pets/pet_guide.h"
#include "core/shop/pets/pet_stage.h"
#include "core/ui/design_size.h"
#include "core/ui/get_reward_layers.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/Maijingling.csb";
constexpr FrameRange kOpen{0, 30};
constexpr FrameRange kClose{185, 205};
constexpr float kGoneAfter = 0.5f;
constexpr float kDesignAspect = kDesignWidth / kDesignHeight;

constexpr float kElfScale = 1.6f;
constexpr float kElfRaise = 150;
constexpr float kTouchRaise = 100;
constexpr engine::Vec2 kInfoFromTouch{100, 150};
constexpr int kRewardZ = 100;
/// The elf's card loops a shorter idle here than on the carousel.
constexpr int kGuideLoopTo = 380;
// The pet's number as text, in the form BuyPetLayer sends with "Buy_Pet".
constexpr std::string_view kElfText = "3";

}  // namespace

engine::Ref<EstelSaleLayer> EstelSaleLayer::createWithType(int fromStart) {
  auto popup = engine::make<EstelSaleLayer>();
  if (!popup->initWithType(fromStart)) return nullptr;
  return popup;
}

// The "libao_close" observer captures this and must not outlive it.
EstelSaleLayer::~EstelSaleLayer() {
  engine::NotificationCenter::instance().removeAll(this);
}

bool EstelSaleLayer::initWithType(int opener) {
  fromStart = opener;
  initUi();
  return true;
}

void EstelSaleLayer::initUi() {
  SDKUtil::getInstance().addUserEvent("event", "Eatel_Sale_show");
  openLayout(kLayout, {.open = kOpen, .close = kClose, .closeDelay = kGoneAfter}, ScreenFit::AsMade);
  placeRoot();

  engine::Node& panel = *child("Panel_1");
  closeButton = layoutChild<engine::ui::Button>(layout(), "guanbi", &panel).get();
  // The buy button and the pet stage both sit on the board, so the points below are in the board's
  // coordinates.
  engine::Node& board = *layoutChild<engine::Node>(layout(), "zhi", &panel);
  buyButton = layoutChild<engine::ui::Button>(layout(), "Button_1", &board).get();
  onChoice(*closeButton, [this] {
    closeButton->setTouchEnabled(false);
    close();
  });
  onTap(*buyButton, [this] {
    SDKUtil::getInstance().addUserEvent("event", "Eatel_Sale_click");
    buyForMoney(this, &EstelSaleLayer::buySuccessCallBack, goods::kPetSale);
  });

  engine::Size size = board.contentSize();
  // On a 600 by 400 board the elf stands at 300, 350 and its touch area at 300, 300.
  engine::Vec2 middle{size.width / 2, size.height / 2};
  PetStage stage = addPetStage(board, PET_ELF,
                               {.petAt = {middle.x, middle.y + kElfRaise},
                                .touchAt = {middle.x, middle.y + kTouchRaise},
                                .scale = kElfScale,
                                .infoFromTouch = kInfoFromTouch});
  onTap(
      *stage.touchArea, [this] { petGuide(); }, Feedback::None);
  onTap(*stage.info, [this] { petGuide(); });
}

void EstelSaleLayer::placeRoot() {
  engine::Size visible = engine::Director::instance().visibleSize();
  engine::Node& root = layout();
  root.setPosition((visible.width - kDesignWidth) / 2, (visible.height - kDesignHeight) / 2);
  float aspect = visible.width / visible.height;
  if (aspect > kDesignAspect) {
    // Only for screens wider than the design: an aspect 0.1 above kDesignAspect gives a scale of
    // 0.9. Other screens keep their scale and the centred position above.
    float scale = 1 - std::abs(aspect - kDesignAspect);
    root.setScale(scale);
    root.setPosition(std::abs((visible.width * scale - kDesignWidth) / 2), 0);
  }
}

bool EstelSaleLayer::buySuccessCallBack(int, int ok) {
  // A failed answer leaves both buttons as they are, so the purchase can be tried again.
  if (ok != 1) return false;
  // Bought: the close button and the buy button are done with. Each paid answer still grants.
  choose();
  addChild(
      GetRewardLayers::createWithType(goodsGrant(goods::kPetSale, GoodsSeller::PetSale), REWARD_SHOW_CORNER),
      kRewardZ);
  engine::NotificationCenter::instance().observe(this, "libao_close",
                                                 [this](std::string_view) { removeSelf(); });
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addUserEvent("event", "elf_package");
  // Unlocked at the answer, not when the reward popup closes; removeSelf only announces it.
  kPetUnlocked.set(petNumber(PET_ELF), true);
  closeButton->setTouchEnabled(false);
  sdk.addUserEvent("event", "Eatel_Sale_success");
  return false;
}

void EstelSaleLayer::removeSelf() {
  // Each paid answer registers an observer, so the notice can come more than once; the opener is
  // told and the removal planned a single time.
  if (announced_) return;
  announced_ = true;
  engine::NotificationCenter::instance().remove(this, "libao_close");
  engine::NotificationCenter::instance().post(fromStart == 1 ? "Buy_Pet" : "Buy_Pet_Home", kElfText);
  timeline().play(kClose.from, kClose.to, false);
  after(kGoneAfter, [this] { removeFromParent(); });
}

void EstelSaleLayer::petGuide() {
  showPetGuide(*this, PET_ELF, {.loopTo = kGuideLoopTo, .fitHeight = true, .closeFeedback = Feedback::None});
}

void EstelSaleLayer::onExit() {
  // Needed when the popup leaves before the reward popup has closed; otherwise removeSelf has
  // already removed it.
  engine::NotificationCenter::instance().remove(this, "libao_close");
  BaseLayer::onExit();
}

}  // namespace quintaro
