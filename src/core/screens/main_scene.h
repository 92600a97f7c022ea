#pragma once

#include "engine/base/handle.h"
#include "engine/scene/layer.h"
#include "engine/scene/shown.h"

namespace engine {
class LayoutRoot;
class Scene;
namespace ui {
class Widget;
}
}  // namespace engine

namespace quintaro {

/// The title screen: an animated layout with one play button, and its music. Built, it gives the
/// first-run gifts, writes this build's switches, starts the daily tasks again on a new day, records
/// the day's start and zeroes the count of wins that paces interstitials. Play closes the curtain;
/// while no level has been won yet it costs five lives. The back key shows or hides the exit
/// advertisement, and every key asks the Java side for its exit dialog. Two seconds in, it shows the
/// update prompt, once a run, when the Java side reports an update.
class MainScene : public engine::Layer, public engine::ScreenClass {
 public:
  static engine::Ref<engine::Scene> createScene();

  MainScene();
  void onExit() override;

  engine::LayoutRoot& layout() const { return *layout_; }
  engine::ui::Widget& playButton() const { return *playButton_; }

 private:
  void init();
  void giveFirstRunGifts();
  void placeLayout();
  void startTimeline();
  void startMusicAndButton();
  void showUpdatePrompt();
  void recordLoginDay();
  void recordFirstDate();
  void play();
  void keyReleased(bool back);

  engine::Ref<engine::LayoutRoot> layout_;
  engine::Ref<engine::ui::Widget> playButton_;
  /// The "exit" native advertisement is up.
  bool nativeShown_ = false;
  /// Play was released; from then on the start is under way and the back key does nothing.
  bool playPressed_ = false;
};

}  // namespace quintaro
