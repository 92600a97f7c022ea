#pragma once

#include "core/shop/pets/pet_type.h"
#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro {

/// Sells a locked pet of the pre-level popup's carousel: the rabbit for 10000 coins, the chick for
/// 800 diamonds; the frog is shown without a price. The pet plays on its stage, and a tap on it or
/// on the info tag shows its skill card. A purchase unlocks the pet, posts "coinChange" and, as the
/// popup goes 0.4 s later, "Buy_Pet" with the pet's number. Too few coins or diamonds open the
/// shop on their tab above the popup.
class BuyPetLayer : public BaseLayer, public engine::PopupClass {
 public:
  /// The pre-level popup adds it to itself at this z.
  static constexpr int kZ = 99999;

  static engine::Ref<BuyPetLayer> createWithType(PetType kind);
  virtual bool initWithType(PetType wanted);

  /// The purchase's answer: unlocks the pet and leaves; false, changing nothing, unless `ok` is 1.
  bool buySuccessCallBack(int purchaseCode, int ok);
  /// Shows the pet's skill card above the popup.
  void petGuide();

  PetType kind = PET_FROG;
  engine::Timeline* timeline = nullptr;
  engine::ui::Button* buyButton = nullptr;
  engine::ui::Button* closeButton = nullptr;

 private:
  void initUi();
  void buildPreview();
  void buy();
  void leave();
};

}  // namespace quintaro
