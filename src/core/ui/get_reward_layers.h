#pragma once

#include "core/ui/base_layer.h"
#include "core/ui/reward_types.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Label;
class Layer;
class Skeleton;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro {

/// Where the reward popup's icons fly, and how it looks.
enum RewardDisplayMode : int {
  /// A chest to claim, for bundles.
  REWARD_SHOW_CHEST = 0,
  /// The icons fly to a badge in the lower left corner.
  REWARD_SHOW_CORNER = 1,
  /// To the level's prop bar.
  REWARD_SHOW_PROPBAR = 2,
  /// To the lives counter.
  REWARD_SHOW_LIVES = 3,
};

/// The popup most grants pass through: one reward or a bundle, granted at once (a chest's bundle
/// when it is claimed), shown with a short celebration whose icons fly to where the caller's mode
/// says. It removes itself and then posts "libao_close", once. A chest left unclaimed when the
/// popup goes is granted as it goes.
class GetRewardLayers : public BaseLayer, public engine::PopupClass {
 public:
  static engine::Ref<GetRewardLayers> createWithType(REWARD_TYPE type, int count, int displayMode);
  static engine::Ref<GetRewardLayers> createWithType(RewardBundle bundle, int displayMode);

  virtual bool initWithVecter(RewardBundle bundle, int displayMode);
  virtual bool initWithType(REWARD_TYPE type, int count, int displayMode);

  /// Where the icons of a display mode fly to.
  static engine::Vec2 flyTarget(int displayMode);

  RewardBundle rewardBundle;
  REWARD_TYPE singleType = REWARD_COIN;
  int singleCount = 0;
  engine::Ref<engine::Label> countLabel;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::Skeleton> chestSpine;
  int displayMode = 0;

 private:
  void initUI();
  void initBundle();
  void initVectorBoxUI();
  void claim();
  /// Fades out and goes after `seconds`.
  void closeAfter(float seconds);
  void finish();
  void addCornerBadge();

  engine::Ref<engine::Layer> chestLayer_;
  int chestGrant_ = -1;
  bool finished_ = false;
};

}  // namespace quintaro
