#pragma once

#include "core/ui/base_layer.h"
#include "core/ui/reward_types.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Layer;
class Skeleton;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro {

/// The reward chest of a reached achievement tier: it flies from the win panel's chest to the
/// middle of the screen and waits for its claim; the claim opens it and grants the reward, which
/// rises out of it. It then asks for an interstitial, shrinks away, removes itself and posts
/// "libao_close". Its reward is held from the start: a chest left unclaimed grants it as it goes.
class BoxLayer : public BaseLayer, public engine::PopupClass {
 public:
  static engine::Ref<BoxLayer> createWithCoin(REWARD_TYPE type, int amount, engine::Vec2 from);

  virtual bool initWithCoin(REWARD_TYPE type, int amount, engine::Vec2 from);

  REWARD_TYPE rewardType = REWARD_COIN;
  int rewardAmount = 0;
  engine::Vec2 startPosition;
  engine::Ref<engine::Skeleton> chestSpine;
  engine::Ref<engine::ui::Button> claimButton;

 private:
  void claim();
  void finish();

  engine::Ref<engine::Layer> layer_;
  int grant_ = -1;
};

}  // namespace quintaro
