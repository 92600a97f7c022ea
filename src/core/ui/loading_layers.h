#pragma once

#include <cstdint>

#include "engine/base/handle.h"
#include "engine/scene/layer.h"

namespace engine {
class LayoutRoot;
class Timeline;
}  // namespace engine

namespace quintaro {

/// Whether a curtain closes over the screen being left or opens on the screen being entered.
enum LoadingType : int32_t {
  LOADING_LEAVE = 0,
  LOADING_ENTER = 1,
};

/// The curtain that covers every trip between the title screen, the world map and a level: trees
/// for the first chapter, doors for the others, with one of three tips on a panel above it.
///
/// The screen being left adds a closing curtain (as a rule at z 20000) and replaces the scene a
/// second later; the curtain goes with that scene. From its creation until then the start is
/// paid for and under way, so a closing curtain swallows every touch below it, and the shared
/// button and back-key handlers do nothing while one is up. An opening curtain takes no touches;
/// its opener removes it after a second.
class LoadingLayers : public engine::Layer {
 public:
  /// `chapter` below 1 chooses the trees. Draws the tip and records it in the pool's registry.
  static engine::Ref<LoadingLayers> createWithType(LoadingType type, int chapter);

  /// Whether a closing curtain is in the running scene.
  static bool isClosingCurtainUp();

  LoadingType loadingType() const { return loadingType_; }
  int chapter() const { return chapter_; }
  /// The tip panel and the curtain itself, for the loading screen and tests.
  engine::LayoutRoot& tipPanel() const { return *tipPanel_; }
  engine::LayoutRoot& curtain() const { return *curtain_; }

 private:
  void initWithType(LoadingType type, int chapter);
  void placeTipPanel();
  void playCurtain();

  LoadingType loadingType_ = LOADING_LEAVE;
  int chapter_ = 0;
  engine::Ref<engine::LayoutRoot> tipPanel_;
  engine::Ref<engine::Timeline> tipTimeline_;
  engine::Ref<engine::LayoutRoot> curtain_;
  engine::Ref<engine::Timeline> curtainTimeline_;
};

}  // namespace quintaro
