#pragma once

#include <string_view>

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro {

class DailyTips;

/// The thirty-day sign-in calendar: thirty days, one claim a calendar day through the claim
/// button, the 9th, 19th and 30th paying a bundle in a chest and the others 200 coins. Holding a
/// day shows what it pays. After a claim the calendar goes when the reward popup closes and opens
/// the next level's pre-level popup. The map's bar opens it (tag 4).
class Daily30Layer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kRewardZ = 20000;
  static constexpr int kTipZ = 20000;

  static engine::Ref<Daily30Layer> create();
  ~Daily30Layer() override;

  /// The observer of "libao_close" after a claim: the calendar goes and the next level opens.
  void close(std::string_view notice);
  void onExit() override;

  /// The day button numbered `day` + 1.
  engine::ui::Button& dayButton(int day) const;

  bool claimedThisOpening = false;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> claimButton;
  /// The tooltip of the day held, or null.
  engine::Ref<DailyTips> dayTip;

 private:
  bool init();
  void fitLayout();
  void markDays();
  void claim();
  void closeWithButton();
  void showTip(int day, int daysLeft);
  void hideTip();

  engine::Ref<engine::Node> board_;
};

}  // namespace quintaro
