#pragma once

#include "engine/base/handle.h"
#include "engine/scene/layer.h"
#include "engine/scene/shown.h"

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
namespace ui {
class Layout;
}
}  // namespace engine

namespace quintaro {

class BubbleClear;

/// The screen a level is played on: a scene with a physics world, holding the chapter's backdrop,
/// the dark overlay of long combos and the board, and playing the chapter's music. It is the parent
/// of every popup of the level (registered as the live game screen), and its content layer holds
/// the board and the hidden win popup. The backdrop and music come with the chapter (chapter.h);
/// what the back key does on it is `backKeyRule` (back_key_rule.h).
///
/// While it lives the registry points at it and at its content layer; when it goes, every pooled
/// effect is freed, since nothing left on it will give its effects back.
class GameScene : public engine::Layer, public engine::ScreenClass {
 public:
  /// A scene with a physics world (gravity (0, -980)) holding a new game screen for `level`.
  static engine::Ref<engine::Scene> createScene(int level);
  ~GameScene() override;

  bool initWithLevel(int level);
  void onEnter() override;
  void onExit() override;
  /// The back key, as `backKeyRule` decides (game_back_key.cpp).
  void backKey();

  int level = 0;
  /// Black at opacity 100 over the backdrop, shown during long combos and the win finale.
  engine::Ref<engine::ui::Layout> comboOverlay;
  engine::Ref<engine::ParticleSystem> comboParticles;

  engine::Node& contentLayer() const { return *contentLayer_; }
  engine::Sprite& background() const { return *background_; }
  BubbleClear& board() const { return *board_; }

 private:
  engine::Ref<engine::Layer> contentLayer_;
  engine::Ref<engine::Sprite> background_;
  engine::Ref<BubbleClear> board_;
};

}  // namespace quintaro
