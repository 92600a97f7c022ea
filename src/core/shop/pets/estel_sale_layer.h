#pragma once

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// The elf's special sale: the fourth pet with a small bundle, for real money. The elf plays on
/// the board, and a tap on it or on the info tag shows its skill card. Once bought, the bundle goes
/// through the reward popup; when that closes the sale tells its opener that the elf is unlocked
/// ("Buy_Pet" from the pre-level popup, "Buy_Pet_Home" from the map, with "3") and goes.
class EstelSaleLayer : public BaseLayer, public engine::PopupClass {
 public:
  /// The pre-level popup adds it at kStartZ; the world map at kMapZ with kMapTag.
  static constexpr int kStartZ = 99999;
  static constexpr int kMapZ = 10000;
  static constexpr int kMapTag = 10;

  /// `fromStart` is 1 when the pre-level popup opens it, 0 when the map does.
  static engine::Ref<EstelSaleLayer> createWithType(int fromStart);
  ~EstelSaleLayer() override;
  virtual bool initWithType(int opener);

  /// The store's answer: grants the elf and its bundle when `ok` is 1. Always false.
  bool buySuccessCallBack(int goodsId, int ok);
  /// The observer of "libao_close" after the purchase: announces the elf and goes.
  void removeSelf();
  /// Shows the elf's skill card.
  void petGuide();

  void onExit() override;

  int fromStart = 0;
  engine::ui::Button* closeButton = nullptr;
  engine::ui::Button* buyButton = nullptr;

 private:
  void initUi();
  void placeRoot();
  bool announced_ = false;
};

}  // namespace quintaro
