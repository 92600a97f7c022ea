#pragma once

#include "core/ui/popup.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// The revive offer when a level runs out of shots with its goal still open: ten more shots,
/// free the very first time it is ever shown, else for 300 diamonds, or five for a rewarded video
/// once a level. Closing it leads to the lose popup, which opens above it. The board adds it to
/// the game screen at z 40000, and closes it should a late effect win the level after all.
///
/// Paying and closing are choices that end the offer: whichever comes first holds, also during
/// the half second before a paid revive's shots start flying in.
class fuHuoLayer : public Popup, public engine::PopupClass {
 public:
  static constexpr int kZ = 40000;
  static constexpr int kDiamondPrice = 300;
  static constexpr int kPaidShots = 10;
  static constexpr int kVideoShots = 5;

  static engine::Ref<fuHuoLayer> createWithType(int level);
  ~fuHuoLayer() override;

  virtual bool initWithType(int level);

  /// Shows the video button when a video is ready, or hides it and centres the diamond button.
  void hasVideoCallback(int available, int unused);
  /// The free and the diamond revive, 0.5 s after their tap: ten more shots when `result` is 1.
  void buySuccessCallBack(int unused, int result);
  /// The video revive: five more shots.
  void playVideoCallBack();
  /// The observer of "VideoCallback": the video revive when the video was this offer's.
  void videoResult();
  /// The level was won while the offer was up: it goes without a revive, and leads nowhere.
  void closeForWin();

  int level = 0;

 private:
  void takeFree();
  void payDiamonds();
  void watchVideo();
  void closeOffer();
  void afterClose();
  /// The revive's shots fly in from the middle of the screen and are then added.
  void grantShots(int shots);
  void hideVideoButton();
  void leaveSoon();

  engine::ui::Button* closeButton_ = nullptr;
  engine::ui::Button* diamondButton_ = nullptr;
  engine::ui::Button* videoButton_ = nullptr;
  engine::ui::Button* freeButton_ = nullptr;
};

}  // namespace quintaro
