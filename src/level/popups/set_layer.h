#pragma once

#include "core/ui/base_layer.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Node;
}

namespace quintaro {

/// The settings popup, which is also the pause menu of a level: it switches the music and the
/// sound effects on and off, resumes, and leaves (in a level through the quit popup). Its openers
/// add it at z 40000 with tag 5151; they and the back key close it with `closeAction` unless
/// `isClosing` is set.
class SetLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kTag = 5151;
  static constexpr int kZ = 40000;
  /// Where it opens: a level's pause menu, or the world map's settings.
  static constexpr int kInLevel = 0;
  static constexpr int kOnMap = 1;

  static engine::Ref<SetLayer> create(int place);
  /// The open settings popup on `screen`, or null.
  static SetLayer* openOn(const engine::Node& screen);

  virtual bool init(int place);
  /// Leaving the screen, it is no longer the open settings popup.
  void onExit() override;
  /// Plays the closing frames and removes the popup half a second later; a second call plays the
  /// frames again but removes nothing more.
  void closeAction();
  /// Moves the panel so that its board's bottom-right corner stands at `corner`: the map opens
  /// the settings beside its settings button, the whole board on the screen.
  void placeBoardCorner(engine::Vec2 corner);

  engine::Node* panelNode = nullptr;
  bool isClosing = false;

 private:
  void goHome();
  void toggleMusic();
  void toggleSound();

  int place_ = kInLevel;
  /// Home was tapped in a level: the quit popup is on its way, and continue no longer closes.
  bool leaving_ = false;
};

}  // namespace quintaro
