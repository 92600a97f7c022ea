#pragma once

#include <array>

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro {

/// The rating prompt: five stars that a hand lights one after another until the player touches
/// them, and a submit button that shows once a finger is lifted. Five stars are reported and
/// remembered; whatever the rating, the next level's pre-level popup opens as the prompt goes. The
/// world map opens it at z 10000 in its chain after a win.
class RateLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kZ = 10000;
  static constexpr int kStars = 5;

  static engine::Ref<RateLayer> create();

  /// Lights stars 0 to `last` and leaves the others unlit; -1 leaves all five unlit.
  void setStar(int last);

  /// The stars, left to right.
  std::array<engine::Ref<engine::Sprite>, kStars> starNodes;
  /// The last lit star, 0 to 4, or -1.
  int chosenStars = 0;
  /// Counts the hand's steps across the stars.
  int demoCounter = 0;
  engine::Ref<engine::ui::Button> submitButton;

 private:
  bool init();
  void startDemo();
  void listenToStars();
  /// The star under `touch` (in the panel's space), or -1.
  int starAt(engine::Vec2 world) const;
  void submit();

  engine::Ref<engine::Node> panel_;
};

}  // namespace quintaro
