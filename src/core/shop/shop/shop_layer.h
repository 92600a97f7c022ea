#pragma once

#include <array>

#include "core/services/shop_deals.h"
#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Label;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace quintaro {

/// The shop: gift packs and diamond packs for real money, and eight deals of props and coins for
/// coins or diamonds, drawn again every eight hours or at once for 25 diamonds, with a video for
/// 5 diamonds among them. It stays open through every purchase until its close button.
class ShopLayer : public BaseLayer, public engine::PopupClass {
 public:
  /// The tabs: `kDealsAtBottom` shows the deals scrolled down to the coin packs.
  static constexpr int kGiftTab = 1;
  static constexpr int kDealTab = 2;
  static constexpr int kDiamondTab = 3;
  static constexpr int kDealsAtBottom = 4;
  static constexpr int kRefreshPrice = 25;
  static constexpr int kVideoDiamonds = 5;

  static engine::Ref<ShopLayer> createWithType(int tab);
  ~ShopLayer() override;

  virtual bool initWithType(int tab);

  /// Shows the current tab.
  void freshView();
  /// Draws the eight deals, posts "coinChange", shows the current tab again and writes both
  /// balances.
  void freshDaojuView();
  /// The diamond packs' face, leaving the current tab as it is, so that the next view refresh
  /// shows that tab again.
  void showDiamondFace();
  /// A real-money purchase's answer: grants the pack `goodsId` when `ok` is 1.
  bool buySuccessCallBack(int goodsId, int ok);
  /// The video's 5 diamonds.
  void playVideoCallBack();
  /// Once a second: the deals' countdown and the video's cooldown.
  void shopJump();

  void onExit() override;

  int currentTab = kDealTab;

 private:
  void setUpLists();
  void setUpButtons();
  void drawDeal(size_t slot, const ShopGoods& goods);
  void buyDeal(size_t slot, const ShopGoods& goods);
  void refreshDeals();
  void buyPack(int goodsId, int event);
  void watchVideo();
  void videoResult();
  void writeBalances();
  void hideAllFaces();

  engine::Ref<engine::ui::ScrollView> giftList_;
  engine::Ref<engine::ui::ScrollView> dealList_;
  engine::Ref<engine::ui::ScrollView> diamondList_;
  engine::Ref<engine::Label> countdown_;
  engine::Ref<engine::Label> coinLabel_;
  engine::Ref<engine::Label> diamondLabel_;
  engine::Ref<engine::ui::Button> videoSlot_;
  std::array<engine::Ref<engine::ui::Button>, kDealSlots.size()> dealSlots_;
};

}  // namespace quintaro
