#pragma once

#include <array>
#include <string_view>

#include "core/services/achievement_system.h"
#include "engine/base/handle.h"
#include "engine/ui/layout.h"

namespace engine {
class Label;
class LayoutRoot;
class Node;
class Timeline;
namespace ui {
class Button;
class LoadingBar;
}  // namespace ui
}  // namespace engine

namespace quintaro {

/// A level goal of a map page: its node group in the row, the levels won on the page that reach it
/// and the coins it pays.
struct LevelGoal {
  std::string_view group;
  int target;
  int coins;
};

inline constexpr std::array<LevelGoal, 3> kLevelGoals{
    LevelGoal{"bb", 10, 50},
    LevelGoal{"bb2", 25, 100},
    LevelGoal{"bb3", 40, 200},
};

/// Posted by a row as it opens or closes, with the row's index in decimal.
inline constexpr std::string_view kOpenItem = "openItem";
inline constexpr std::string_view kCloseItem = "closeItem";

/// One map page's row of the achievements screen: the page's stars on their bar, the milestone
/// chest with the count of milestones ready, and, once opened, the three level goals of the page.
/// The lowest goal reached and not yet claimed can be claimed; the next one, when reached, is
/// ready at once. A new row is closed and shows the button that opens it.
class GuanQiaCell : public engine::ui::Layout {
 public:
  static constexpr int kRewardZ = 10000;
  static constexpr int kMilestoneZ = 10000;

  static engine::Ref<GuanQiaCell> create();

  /// Keeps the page's counters and shows them: stars, milestones and level goals.
  void setCellData(Level_TARGET_SYSTEM progress, int pageIndex);
  /// Opens the row and tells the list.
  void downAction();
  /// Closes the row and tells the list.
  void upAction();

  /// The row's size closed, and open, from the visible width.
  static engine::Size collapsedSize();
  static engine::Size expandedSize();

  engine::Ref<engine::LayoutRoot> rowNode;
  engine::Ref<engine::Timeline> rowTimeline;
  engine::Size rowSize;
  engine::Ref<engine::ui::Button> collapseButton;
  engine::Ref<engine::ui::Button> expandButton;
  int rowIndex = 0;
  Level_TARGET_SYSTEM pageProgress;
  int pageIndex = 0;

  engine::Ref<engine::Node> pagePicture;
  engine::Ref<engine::Node> pageCaption;
  engine::Ref<engine::Label> starLabel;
  engine::Ref<engine::ui::LoadingBar> starBar;
  engine::Ref<engine::ui::Button> milestoneButton;
  engine::Ref<engine::Node> milestoneReady;
  engine::Ref<engine::Node> milestoneBadge;
  engine::Ref<engine::Label> milestoneCount;

 private:
  bool init();
  void showMilestones();
  void showGoal(int k);
  void claimGoal(int k);
  void openMilestones();
  /// Takes the row's buttons and itself out of touch for `seconds`.
  void holdTouches(float seconds);
};

}  // namespace quintaro
