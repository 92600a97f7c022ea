#pragma once

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// A map popup that gives five diamonds for one video, once an opening. The map adds it at z 10000
/// with tag 7 and hears of the reward through "videodiamonds".
class GuangGaoVideoLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kZ = 10000;
  static constexpr int kMapTag = 7;
  static constexpr int kDiamonds = 5;

  static engine::Ref<GuangGaoVideoLayer> create();
  ~GuangGaoVideoLayer() override;

  void onExit() override;

  /// The observer of "VideoCallback": rewards a video this popup asked for.
  void videoResult();
  /// With `available` 1, a video is ready: the video button takes the watching face.
  void hasVideoCallBack(int available, int unused = 0);
  /// The reward: five diamonds through the reward popup.
  void playVideoCallBack();

  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> videoButton;

 private:
  bool init();
  void initUi();
  void watchVideo();

  /// Asked and not yet rewarded: one answer gives one reward.
  bool videoAsked_ = false;
};

}  // namespace quintaro
