#pragma once

#include <array>

#include "core/services/shop_deals.h"
#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// One of the popup's three offers: its button, the units it sells and the share of their full
/// price it charges.
struct PropPack {
  std::string_view button;
  int units;
  double priceShare;
};

inline constexpr std::array<PropPack, 3> kPropPacks{
    PropPack{"Button_2", 1, 1.0},
    PropPack{"Button_3", 3, 0.9},
    PropPack{"Button_4", 9, 0.7},
};

/// What `pack` of goods whose unit costs `unitPrice` charges, in whole units.
int packPrice(const PropPack& pack, int unitPrice);

/// The popup through which a slot of the pre-level popup sells its prop in packs of 1, 3 or 9,
/// for coins or diamonds; the larger packs at 90 and 70 % of the full price. Short of the balance
/// it opens the shop's tab for the currency. A purchase hands the units to the reward popup and
/// posts "coinChange" and "propChange"; the popup goes when the reward popup closes. The
/// pre-level popup adds it to itself at z 10000.
class FuZhuDaoJuLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kZ = 10000;

  /// The popup for the pre-level prop `propIndex` (0 to 3) and the slot's `goods`.
  static engine::Ref<FuZhuDaoJuLayer> createWithType(int propIndex, ShopGoods goods);
  ~FuZhuDaoJuLayer() override;

  virtual bool initWithType(int index, ShopGoods offer);
  /// The observer of "libao_close" after a purchase: removes the popup at once.
  void close(std::string_view notice);
  using Popup::close;

  int propIndex = 0;
  ShopGoods goods;
  engine::Ref<engine::ui::Button> closeButton;
  std::array<engine::Ref<engine::ui::Button>, 3> buyButtons;

 private:
  void initUi();
  /// The price of one unit in the goods' currency.
  int unitPrice() const;
  void buy(int option);
};

}  // namespace quintaro
