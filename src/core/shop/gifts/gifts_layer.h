#pragma once

#include <string>

#include "core/shop/gifts/gift_type.h"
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

/// One gift pack: a free gift taken with a tap, or a pack for real money, some with a countdown.
/// Opened from a level (`gameLevel` set by the opener), closing leads back to the lose popup or to
/// the in-level purchase popup under it, and some packs, once bought, restart the level.
///
/// The claim or the purchase is the popup's choice: once granted, neither the buy button nor the
/// close button acts again, and the popup goes when the reward popup closes.
class GiftsLayer : public BaseLayer, public engine::PopupClass {
 public:
  /// Where the world map adds the popup.
  static constexpr int kMapZ = 10000;
  static constexpr int kMapTag = 9;
  /// Where the board and the revive offer add it, on the game screen.
  static constexpr int kLevelZ = 200000;
  /// The in-level purchase popup that waits hidden under a gift offer.
  static constexpr int kHiddenPurchaseTag = 9876;

  static engine::Ref<GiftsLayer> createWithType(GIFT_TYPE type);

  virtual bool initWithType(GIFT_TYPE type);

  /// The store's answer: grants the pack when `ok` is 1.
  bool buySuccessCallBack(int goodsId, int ok);
  /// The closing after a grant or when the newcomer window ends: the close range, then what
  /// follows the kind, then the popup goes.
  void removeSelf();
  /// The countdown, every second.
  void timeJump(float dt);

  void onExit() override;

  GIFT_TYPE giftType = GIFT_ADVENTURE_FREE;
  /// The level being played when opened from one; 0 from the map.
  int gameLevel = 0;
  /// The length of the small newcomer pack's window.
  int newcomerHours = 24;

 private:
  void showKind();
  void startCountdown();
  void addFinger();
  void buy();
  void claimFree();
  void closeNow();
  /// The seconds left on the kind's countdown.
  int secondsLeft() const;
  /// The game screen when opened from a level, else null.
  engine::Node* gameScreen() const;
  void removeHiddenPurchase();
  void restartLevel(engine::Node& screen) const;

  engine::Ref<engine::Node> board_;
  engine::Ref<engine::ui::Button> buyButton_;
  engine::Ref<engine::ui::Button> closeButton_;
  engine::Ref<engine::Label> countdown_;
  bool granted_ = false;
  bool leaving_ = false;
};

/// The free newcomer gift is on offer: in the second day after the first play, and not yet taken.
bool newcomerFreeGiftDue();

}  // namespace quintaro
