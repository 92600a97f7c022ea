#pragma once

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace quintaro {

/// The quit confirmation that the pause menu opens when the player leaves a level: continue
/// closes it and play goes on, quit leaves for the world map behind the curtain.
class LooseLifeLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kTag = 11;
  static constexpr int kZ = 40000;

  /// The argument is not used.
  static engine::Ref<LooseLifeLayer> create(int unused);

  virtual bool init(int unused);

 private:
  void quit();
};

}  // namespace quintaro
