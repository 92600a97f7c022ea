#pragma once

#include "core/ui/reward_types.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace engine {
class Label;
}

namespace quintaro {

/// The tooltip of a day of the thirty-day calendar: what the day pays and, for a day still to
/// come, in how many days. It stands on the point it is placed at and grows upwards.
class DailyTips : public engine::Node {
 public:
  static engine::Ref<DailyTips> createWithRewardType(RewardBundle rewards, int daysLeft);
  virtual bool initWithRewardType(RewardBundle given, int left);

  RewardBundle rewards;
  /// 0 for the next claim, negative for a day already claimed.
  int daysLeft = 0;
  engine::Ref<engine::Label> daysLabel;
};

}  // namespace quintaro
