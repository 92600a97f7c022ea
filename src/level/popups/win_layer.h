#pragma once

#include "core/ui/popup.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Label;
class Node;
class ProgressBar;
class Skeleton;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro {

/// The level-won popup. The board makes it hidden at level start and, once the win cascade is
/// over, writes the win into `score`, `stars`, `birdsSaved`, `bubblesDropped` and `gameType`, shows
/// it and calls `reset()` and then `showAction()`.
///
/// `reset()` stores the win: the level's best stars, the highest level, the map page's counters,
/// the daily tasks and achievements, and the five life points back; it fixes the coin reward (100
/// for a first win, 10 for a replay). `showAction()` plays the stars with their sounds, lets the
/// coins fly into the counter, counts the score up and shows the achievement panel, whose reached
/// tiers open reward chests one after another. A rewarded video triples the coin reward, once.
/// Next closes the popup behind the curtain.
///
/// Coins still in the air, and a chest whose tier is already stored as rewarded, are held grants:
/// should the popup go first they are made as it goes.
class WinLayer : public Popup, public engine::PopupClass {
 public:
  static engine::Ref<WinLayer> createWithLevel(int level);
  ~WinLayer() override;

  void onExit() override;
  void update(float dt) override;
  virtual bool initWithLevel(int level);

  /// Stores the win and sets the popup up for it.
  void reset();
  /// Presents the win.
  void showAction();
  /// The waiting loop once the stars are in: Next takes touches.
  void showRepeat();
  /// Shows the video button when a video is ready, else centres Next.
  void hasVideoCallback(int available, int unused = 0);
  /// The video's extra coins: +100 becomes +300 and +10 becomes +30, once.
  void playVideoCallBack();
  void videoResult();

  /// The achievement panel: the achievement closest to its next tier, its bar and counter, and a
  /// chest when the tier is reached.
  void wintask();
  void closeBox();

  /// The map entry Next opens, fixed by `reset()`.
  enum ReturnType { kFirstWin = 0, kReplayWin = 3 };

  int level = 0;
  int score = 0;
  int stars = 0;
  int birdsSaved = 0;
  int bubblesDropped = 0;
  int gameType = 0;
  int returnLevelType = kFirstWin;
  int displayedScore = 0;
  /// The number the achievement counter shows while it counts up.
  int panelCount = 0;

  engine::ui::Button& nextButton() const { return *nextButton_; }
  engine::ui::Button& videoButton() const { return *videoButton_; }
  engine::Label& coinLabel() const { return *coinLabel_; }
  engine::Label& scoreLabel() const { return *scoreLabel_; }
  engine::Label& panelLabel() const { return *panelLabel_; }
  engine::Label& tierText() const { return *tierText_; }
  engine::ProgressBar& panelBar() const { return *panelBar_; }

 private:
  void buildLayout();
  void buildIdleChest();
  void buildPanel();
  /// Stores the tier as rewarded and opens its chest 2 s later; the chest's reward is held from
  /// now, so that a popup gone before the chest opens still grants it.
  void rewardTier(int achievement, int grade);
  void openChest(int rewardType, int amount);
  void onNext();
  void onVideo();
  void centreNext();
  /// Where the coins start: the coin marker on the screen's layer.
  engine::Vec2 coinStart() const;
  void flyCoins(int amount);
  void playStars();
  void countUp();

  engine::Ref<engine::Node> light_;
  engine::Ref<engine::Node> littleStars_[3];
  engine::Ref<engine::Node> bigStars_[3];
  engine::Ref<engine::Node> board_;
  engine::Ref<engine::Node> panel_;
  engine::Ref<engine::Node> coinMarker_;
  engine::Ref<engine::Node> barFrame_;
  engine::Ref<engine::Node> chestMarker_;
  engine::Ref<engine::ui::Button> nextButton_;
  engine::Ref<engine::ui::Button> videoButton_;
  engine::Ref<engine::Node> nextLabel_;
  engine::Ref<engine::Label> scoreLabel_;
  engine::Ref<engine::Label> coinLabel_;
  engine::Ref<engine::Label> levelLabel_;
  engine::Ref<engine::Label> panelLabel_;
  engine::Ref<engine::Label> tierText_;
  engine::Ref<engine::ProgressBar> panelBar_;
  engine::Ref<engine::Sprite> panelIcon_;
  engine::Ref<engine::Skeleton> idleChest_;
  bool counting_ = false;
  bool panelBuilt_ = false;
  bool leaving_ = false;
};

}  // namespace quintaro
