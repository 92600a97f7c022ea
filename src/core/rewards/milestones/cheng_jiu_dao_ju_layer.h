#pragma once

#include <array>
#include <string>

#include "core/services/achievement_system.h"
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

/// The star milestones of one map page: its stars out of 120 and the three rewards of 40, 80 and
/// 120 stars, from "ChengJiuJiangli.plist". The lowest milestone reached and not yet claimed is
/// claimed with its button and pays through the reward popup; the next one, when reached, is ready
/// at once. Opened by an achievements row and by the map after a won level, at z 10000 without a
/// tag; the map sets `wonLevel`, and closing then opens the pre-level popup of the next level.
class ChengJiuDaoJuLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kZ = 10000;
  static constexpr int kMilestones = 3;
  static constexpr int kStarsPerMilestone = 40;

  /// The popup of page `pageIndex` (from 0) with its counters as they stand; null on failure.
  static engine::Ref<ChengJiuDaoJuLayer> createWithType(int pageIndex, Level_TARGET_SYSTEM progress);

  virtual bool initWithType(int pageIndex, Level_TARGET_SYSTEM progress);

  int pageIndex = 0;
  Level_TARGET_SYSTEM pageProgress;
  engine::Ref<engine::ui::Button> closeButton;
  /// The level just won, when the map opened the popup after it; 0 otherwise.
  int wonLevel = 0;

 private:
  /// A milestone's node and what its table entry pays; `count` is 0 for an entry that is missing or
  /// bad, which shows no reward and cannot be claimed.
  struct Milestone {
    engine::Ref<engine::Node> node;
    engine::Ref<engine::ui::Button> claimButton;
    int reward = -1;
    int count = 0;
    /// The count as the table writes it, which the milestone shows.
    std::string countText;
  };

  void placeRoot();
  void showStars();
  void showPageTitle();
  void readRewards();
  void showMilestone(int k);
  void claim(int k);
  void offerInterstitial();
  void leave();

  std::array<Milestone, kMilestones> milestones_;
  /// Milestones claimed so far: the stored count at opening, plus this opening's claims.
  int claimed_ = 0;
};

}  // namespace quintaro
