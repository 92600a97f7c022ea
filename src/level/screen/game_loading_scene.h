#pragma once

#include "engine/base/handle.h"
#include "engine/scene/layer.h"
#include "engine/scene/shown.h"

namespace engine {
class LayoutRoot;
class Scene;
class Texture;
class Timeline;
}  // namespace engine

namespace quintaro {

/// The short screen between the map (or the title screen) and a level. It shows the closed curtain
/// and the tip that its opener's curtain closed on, loads the level's four sprite sheets on the
/// loader thread, one request every 0.02 s, and once all four are in adds the level's armatures,
/// reports the level's start and replaces itself with the game screen.
///
/// The sheets may complete in any order; each brings its own frame list. A sheet that fails to
/// load is an AssetError on the frame loop, naming the file, so the screen never waits for ever.
class GameLoadingScene : public engine::Layer, public engine::ScreenClass {
 public:
  static engine::Ref<engine::Scene> createSceneWithLevel(int level);

  int level = 0;
  /// Loading steps done: sheets (0 to 4), then armatures (up to 32).
  int texturesLoaded = 0;
  /// The next sheet to request, 0 to 4.
  int nextTexture = 0;

  void onEnter() override;

  engine::LayoutRoot& tipPanel() const { return *tipPanel_; }
  engine::LayoutRoot& curtain() const { return *curtain_; }
  engine::Timeline& tipTimeline() const { return *tipTimeline_; }
  engine::Timeline& curtainTimeline() const { return *curtainTimeline_; }

 private:
  void initWithLevel(int level);
  void requestNextSheet();
  void sheetLoaded(const engine::Ref<engine::Texture>& texture, int index);
  void startLevel();

  engine::Ref<engine::LayoutRoot> tipPanel_;
  engine::Ref<engine::Timeline> tipTimeline_;
  engine::Ref<engine::LayoutRoot> curtain_;
  engine::Ref<engine::Timeline> curtainTimeline_;
};

}  // namespace quintaro
