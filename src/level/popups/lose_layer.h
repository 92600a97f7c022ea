#pragma once

#include <cstdint>

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// The lose popup: it reports the lost level while the shooter and the pet cry, and offers to
/// close or retry (both leave for the world map behind the curtain) or, after a rewarded video, to
/// play the level again at once with the start bonus. Its openers add it to the game screen at
/// z 90000 with tag 0.
class DefeltLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kTag = 0;
  static constexpr int kZ = 90000;

  static engine::Ref<DefeltLayer> create();
  ~DefeltLayer() override;

  void onExit() override;
  virtual bool init();

  /// The observer of "VideoCallback": restarts the level when the video was this popup's.
  void videoResult();
  /// The video was watched: the level starts again, without its pre-level props.
  void playVideoCallBack();

  int level = 0;
  uint32_t loseSoundId = 0;

 private:
  void leave(bool retry);
  void watchVideo();

  engine::ui::Button* retryButton_ = nullptr;
  engine::ui::Button* videoButton_ = nullptr;
};

}  // namespace quintaro
