#pragma once

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// The seven-day sign-in: once a calendar day it claims the next day of the cycle by itself, 1.5 s
/// after it opens, stamps that day and grants its reward through the reward popup 1.5 s later. A
/// video worth 10 diamonds is offered in every opening. The reward is held from the moment the day
/// is stored, so a popup removed before it shows still grants it. Closed on the second day after
/// the first play, it leaves the free newcomer gift behind. The world map opens it (tag 4).
class DailyLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kRewardZ = 20000;
  static constexpr int kVideoDiamonds = 10;
  static constexpr float kClaimDelay = 1.5f;
  static constexpr float kRewardDelay = 1.5f;

  static engine::Ref<DailyLayer> create();
  ~DailyLayer() override;

  void onExit() override;

  /// The observer of "VideoCallback": the diamonds, when the video was this popup's.
  void videoResult();
  /// With 1, the video button wobbles, its glow turns and it offers the video; else it hides.
  void hasVideoCallback(int available, int);
  /// The video's reward: 10 diamonds, once a video asked for here.
  void playVideoCallBack();

  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> videoButton;
  /// The day was claimed in this opening; closing then asks for an interstitial.
  bool claimedThisOpening = false;

 private:
  bool init();
  void fitLayout();
  void showMarks(bool claimOpen);
  void claim();
  /// The reward popup of the claimed day, or, as the popup goes, the reward itself.
  void grantDay(int day);
  void watchVideo();
  void closeDaily();

  /// A video asked for and not yet rewarded: one answer grants once.
  bool videoAsked_ = false;
  bool leaving_ = false;
};

}  // namespace quintaro
