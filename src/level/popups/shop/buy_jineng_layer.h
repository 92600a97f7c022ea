#pragma once

#include <array>
#include <string_view>

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// Whose skill is charged: the pets in their own order.
enum BUY_JINENG_TYPE {
  BUY_JINENG_FROG = 0,
  BUY_JINENG_RABBIT = 1,
  BUY_JINENG_CHICK = 2,
  BUY_JINENG_ELF = 3,
};

/// The pets' skills as the analytics events name them, by BUY_JINENG_TYPE.
inline constexpr std::array<std::string_view, 4> skillStrs{"frogSkill", "rabbitSkill", "chickSkill",
                                                           "elfSkill"};

/// The skill charge: one immediate charge of the skill of the pet taken into the level, free the
/// first three times for each pet, then for 2000 coins or a rewarded video. However it is had, the
/// charge arrives as "Buy_Skill", on which the board fills its meter and loads the skill ball. The
/// board adds it to the game screen at z 50000.
///
/// Taking the free charge, paying, a watched video and closing are choices: the first holds, so
/// one opening gives at most one charge.
class BuyJiNengLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kZ = 50000;
  static constexpr int kCoinPrice = 2000;

  static engine::Ref<BuyJiNengLayer> createWithType(BUY_JINENG_TYPE kind);
  ~BuyJiNengLayer() override;

  virtual bool initWithType(BUY_JINENG_TYPE type);
  void initUi();
  /// Turns the video offer on (`available` 1) or off.
  bool hasVideoCallback(int available, int unused);
  /// The observer of "VideoCallback": the video's charge when the video was this popup's.
  void videoResult();
  void playVideoCallBack();
  /// The charge paid for with coins, when `ok` is 1.
  bool buySuccessCallBack(int unused, int ok);

  BUY_JINENG_TYPE kind = BUY_JINENG_FROG;
  engine::ui::Button* closeButton = nullptr;
  engine::ui::Button* buyButton = nullptr;
  engine::ui::Button* videoButton = nullptr;

 private:
  std::string_view label() const { return skillStrs[kind]; }
  void takeFree(engine::ui::Button& freeButton, int freeCharges);
  void payCoins();
  void watchVideo();
  void hideVideoDecorations();
  /// Plays the closing range; 0.4 s later the charge arrives, after `then`, and the popup goes.
  void deliverCharge(std::function<void()> then = {});
  void closePopup();
};

}  // namespace quintaro
