#pragma once

#include <array>
#include <optional>

#include "core/ui/base_layer.h"
#include "core/ui/reward_types.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Label;
class LayoutRoot;
class Node;
class Sprite;
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro {

/// What a stopped spin pays: the reward popup's type and count.
struct SpinPrize {
  REWARD_TYPE type;
  int count;
  /// The symbol that paid (0 diamonds, 1 little bombs, 2 coins, 3 life points).
  int symbol;
};

class SpinLayer;

/// The slot machine, made and set up in place and added to `map` at z 10000 with tag 3, as the
/// world map opens it; null when its set-up failed.
engine::Ref<SpinLayer> openSpinLayer(engine::Node& map);

/// The prize of three reel results: a symbol on two reels pays its pair, on all three its triple.
std::optional<SpinPrize> spinPrize(const std::array<int, 3>& results);

/// The world map's three-reel slot machine. A free spin comes each time 1200 s of play have been
/// counted since the last; a losing spin may be made again once for a video, and that one always
/// pays. The map makes it with `engine::make`, runs `init` and adds it at z 10000 with tag 3; while
/// the reels turn, and for 2 s after a prize shows, the map's back key does nothing. A spin's prize
/// is held from the moment the spin is counted, so that a popup gone before its reels stop still
/// pays it.
class SpinLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kZ = 10000;
  static constexpr int kTag = 3;
  static constexpr int kFreeSpinSeconds = 1200;
  static constexpr int kReels = 3;
  static constexpr int kIconsPerReel = 8;
  static constexpr std::size_t kIcons = std::size_t{kReels} * kIconsPerReel;
  /// Where icon `j` of `reel`, counted from the bottom of its strip, stands in reelIcons.
  static std::size_t iconIndex(int reel, int j) {
    return static_cast<std::size_t>(reel) * kIconsPerReel + static_cast<std::size_t>(j);
  }
  /// The spacing of a reel's icons, and the height after which the strip repeats.
  static constexpr float kIconPitch = 140;
  static constexpr float kStripPeriod = kIconsPerReel * kIconPitch;
  /// Where a stopped reel shows its result.
  static constexpr float kResultLineY = 120;

  ~SpinLayer() override;

  /// False only when the popup base cannot be set up.
  bool init();
  void onExit() override;

  /// Starts one spin: the spin button's and the video re-spin's.
  void spin();
  /// Draws the three results.
  void doResult();
  /// Pays the result, or offers the video re-spin.
  void getReward();
  /// The panel of a losing spin, with the video offer.
  void showNoGift();
  /// The countdown to the next free spin, every second.
  void updateTime(float elapsed);
  /// The re-spin, after the video of this popup's own offer.
  void videoResult();

  std::array<engine::Ref<engine::Node>, kReels> reelPanels;
  std::array<engine::Ref<engine::Sprite>, kIcons> reelIcons;
  engine::Ref<engine::ui::Button> spinButton;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::Label> countdownLabel;
  /// The layout's timeline, which the popup base holds.
  engine::Timeline* timeline = nullptr;
  std::array<int, kReels> reelResults{};
  int playSeconds = 0;
  bool freeSpinReady = false;
  bool videoReady = false;
  bool videoRespin = false;

 private:
  void buildReels();
  void closeNow();
  void dropNoGift();
  void wrapIcons();
  void runReel(int reel);
  void reelsStopped();
  /// The prize of the spin under way: shown with the reward popup, or granted as the popup goes.
  void payPrize(const SpinPrize& prize);

  engine::Ref<engine::LayoutRoot> noGiftPanel_;
  int heldPrize_ = -1;
  /// A re-spin video was asked for and not yet answered: one answer gives one spin.
  bool videoAsked_ = false;
  bool leaving_ = false;
};

}  // namespace quintaro
