#pragma once

#include <array>
#include <string_view>

#include "core/shop/gifts/gifts_layer.h"
#include "core/ui/popup.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// What the in-level purchase sells.
enum BUY_PROP_TYPE {
  BUY_PROP_COLOR = 0,
  BUY_PROP_VINE = 1,
  BUY_PROP_BOMB = 2,
  BUY_PROP_TEN_STEPS = 3,
};

/// One kind's sale: its price in diamonds, its picture at its scale, its description frame, and
/// the index its purchase is granted by, which orders the props colour, bomb, vine, shots.
struct PropSale {
  int price;
  std::string_view picture;
  bool pictureIsFrame;
  float pictureScale;
  std::string_view description;
  int purchaseIndex;
};

inline constexpr std::array<PropSale, 4> kPropSales{{
    {150, "colorBall.png", false, 1.5f, "colorInform.png", 0},
    {300, "Vine.png", false, 1.5f, "vineInform.png", 2},
    {150, "Bomb.png", false, 1.5f, "bombInform.png", 1},
    {300, "jia10.png", true, 1.2f, "tenInform.png", 3},
}};

/// The in-level purchase: one colour ball, vine or bomb, loaded into the launcher at once, or ten
/// more shots, for diamonds. Too few diamonds open the shop's diamonds above it.
///
/// The board adds it to the game screen at z 50000: a prop's under tag 9876 and hidden, beneath
/// the gift offer that opens with it (which shows it when closed and removes it when bought); the
/// ten shots' shown and without a tag. Paying and closing are choices: the first holds.
class BuyPropLayer : public Popup, public engine::PopupClass {
 public:
  static constexpr int kZ = 50000;
  static constexpr int kHiddenTag = GiftsLayer::kHiddenPurchaseTag;

  static engine::Ref<BuyPropLayer> createWithType(BUY_PROP_TYPE kind);

  virtual bool initWithType(BUY_PROP_TYPE type);
  void initUi();
  /// Grants a paid purchase by its index (colour 0, bomb 1, vine 2, ten shots 3) when `ok` is 1.
  bool buySuccessCallBack(int purchaseIndex, int ok);

  BUY_PROP_TYPE kind = BUY_PROP_COLOR;
  engine::ui::Button* buyButton = nullptr;
  engine::ui::Button* closeButton = nullptr;

 private:
  const PropSale& sale() const { return kPropSales[kind]; }
  void buy();
  /// Plays the closing range and goes half a second later, after `then`.
  void leave(std::function<void()> then = {});
  void grantProp(int purchaseIndex);
  void grantTenShots();
};

}  // namespace quintaro
