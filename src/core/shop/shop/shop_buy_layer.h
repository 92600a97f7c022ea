#pragma once

#include "core/services/shop_deals.h"
#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro {

class ShopLayer;

/// Confirms the purchase of one of the shop's deals: shows the goods and the price, takes the
/// price in coins or diamonds and grants the goods through the reward popup. The deal is sold the
/// moment it is paid. Short of the price, it goes and turns the shop to its diamond packs.
class ShopBuyLayer : public BaseLayer, public engine::PopupClass {
 public:
  /// Over the shop that opens it.
  static constexpr int kZ = 99999;

  static engine::Ref<ShopBuyLayer> createWithType(int slot, ShopGoods goods);
  ~ShopBuyLayer() override;

  virtual bool initWithType(int slot, ShopGoods deal);

  /// The reward popup has gone: the popup closes and the shop draws its deals again.
  void close();

  void onExit() override;

  int dealSlot = 0;
  ShopGoods goods;

 private:
  void buy();
  void tooShort();
  void payWithCoins(int price);
  void payWithDiamonds(int price);
  void grant(int count, std::string_view event, std::string_view currency, int price);
  ShopLayer* shop() const;

  engine::Ref<engine::ui::Button> closeButton_;
  engine::Ref<engine::Label> coinLabel_;
  engine::Ref<engine::Label> diamondLabel_;
};

}  // namespace quintaro
