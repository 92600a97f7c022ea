#pragma once

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
}

namespace quintaro {

/// The prompt that an update of the game is out: its update button reports the wish and leaves
/// the prompt open, its close button takes it away. The title screen makes it with a plain
/// allocation and `init`, once a run, and adds it at z 100.
class NewVersion : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kZ = 100;

  /// Builds the prompt; false when it cannot be built.
  bool init();

  engine::Ref<engine::ui::Button> updateButton;
  engine::Ref<engine::ui::Button> closeButton;
};

}  // namespace quintaro
