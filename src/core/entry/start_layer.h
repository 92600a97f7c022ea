#pragma once

#include "core/ui/base_layer.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Node;
class Skeleton;
class Sprite;
}  // namespace engine

namespace engine::ui {
class Button;
class Layout;
class PageView;
}  // namespace engine::ui

namespace quintaro {

/// The popup through which a level is entered: it shows the level and its goal, dresses itself for
/// hard levels, lets the player take or buy the four pre-level props and pick a pet on its
/// carousel, and ends in Play, Play after a video, the lives shop when lives are short, or close.
/// Its openers add it at z 10000, the world map with tag 1.
class StartLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kZ = 10000;
  static constexpr int kMapTag = 1;

  /// A new popup for `level` (1 to 400), or null when it cannot be built.
  static engine::Ref<StartLayer> createWithLevel(int level);
  ~StartLayer() override;

  void onExit() override;
  virtual bool initWithLevel(int wanted);

  /// Shows the four prop slots as the stored counts and the choices stand.
  void reFreshUI();
  /// The observer of "propChange".
  void propChange();
  /// The observer of "VideoCallback": starts the level when the video was this popup's.
  void videoResult();
  /// Shows the video Play button (`available` 1) or centres Play alone (0).
  void hasVideoCallback(int available, int unused = 0);
  /// The level start paid by a rewarded video.
  void playVideoCallBack();

  /// The observer of "Buy_Pet": `payload` is the bought pet type as decimal text.
  void buyPet(std::string_view payload);
  /// Shows the guide card of the pet on the carousel page with `tag` (2 to 5; others do nothing).
  void petGuide(int tag);
  /// Unlocks and celebrates pet `n` (1 frog, 2 rabbit, 3 chick, 4 elf).
  void onLockPet(int n);
  /// Shows the share picture of pet `n`.
  void showPetShare(int n);
  /// Points the player at the slot of prop `index` the first time it opens.
  void unlockProp(int index);

  /// The level this popup enters.
  int level = 0;
  engine::Sprite* stepPanel = nullptr;
  engine::ui::Button* leftArrow = nullptr;
  engine::ui::Button* rightArrow = nullptr;
  engine::ui::PageView* petPageView = nullptr;
  engine::ui::Button* playButton = nullptr;
  engine::ui::Button* videoPlayButton = nullptr;
  engine::ui::Layout* mainPanel = nullptr;
  /// 1 for a hard level.
  int hardLevel = 0;

 private:
  void update(float dt) override;
  void buildPopup();
  void showGoal();
  void refreshSlot(int index);
  void tapSlot(int index);
  void play(bool paidByVideo);
  bool lackLives();
  void commitStart();

  /// Where a point of the step panel is on this popup once the popup has opened, whatever its
  /// opening motion shows now.
  engine::Vec2 atRest(engine::Vec2 inStepPanel) const;

  void buildCarousel();
  void tapPage(int index);
  void celebrate(int n);
  void pop(int n, engine::Skeleton& pet);
  void dance(int n, engine::Skeleton& pet);
  /// The copy of the frog or the elf on the page that wraps round; null for the other pets.
  engine::Skeleton* twinOf(int n) const;
  engine::Node& celebrationOverlay(int z);
};

}  // namespace quintaro
