#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/map_hooks.h"
#include "core/shop/gifts/gift_type.h"
#include "core/ui/screen_routes.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/layer.h"
#include "engine/scene/shown.h"

namespace engine {
class Camera;
class Label;
class LayoutRoot;
class Node;
class ProgressBar;
class Scene;
class Sprite;
class Texture;
class Timeline;
namespace ui {
class Button;
class ScrollView;
enum class ScrollEvent;
}  // namespace ui
}  // namespace engine

namespace quintaro {
namespace map {
class LevelsButton;
}

/// The world map: one page of forty level buttons at a time in a tilted, vertically scrolling view,
/// with the bars on top. Dragging past either end of a page loads the next or the previous page and
/// slides it in. It is entered from the title screen, after a level and after a win, and left for a
/// level through the pre-level popup or, with the back key, for the title screen.
class LevelScene : public engine::Layer, public engine::ScreenClass, public MapHooks {
 public:
  /// Tags of the popups the map opens on itself, as the back key looks for them.
  static constexpr int kShopTag = 0;
  static constexpr int kStartTag = 1;
  static constexpr int kLivesFromStartTag = 2;
  static constexpr int kSpinTag = 3;
  static constexpr int kDailyTag = 4;
  static constexpr int kAchievementsTag = 8;
  static constexpr int kGiftsTag = 9;
  static constexpr int kPetSaleTag = 10;
  static constexpr int kPopupZ = 10000;
  static constexpr int kSettingsZ = 40000;

  /// The map entered for `type` with `level` and the stars just won (0 from other callers); a scene
  /// without the map when it cannot be built.
  static engine::Ref<engine::Scene> createSceneWithType(LEVEL_TYPE type, int level, int stars);
  static engine::Ref<LevelScene> createWithType(LEVEL_TYPE type, int level, int stars);

  LevelScene();
  ~LevelScene() override;

  void onEnter() override;
  void onExit() override;

  /// A new page node for page 1 to 10 (null for any other value), its buttons from the pool half
  /// that the shown page does not hold.
  engine::Ref<engine::Node> creatMap(int page);
  /// Opens the pre-level popup for `level` on the map.
  void openStartLayer(int level);
  /// The gift popup of `kind`, at z 10000 with tag 9.
  void openGifts(GIFT_TYPE kind);
  /// The seven-day sign-in, at z 10000 with tag 4.
  void openDaily();
  /// Makes `button` of `page` the current level's: its look, and a tap that opens the pre-level
  /// popup.
  void markCurrentLevel(map::LevelsButton& button, engine::Node& page, int level);
  /// Makes the button of `level` the current level's, when `page` holds it.
  void markCurrentLevelOn(engine::Node& page, int level);
  /// The pool's button that shows `level` on `page`, or null.
  static map::LevelsButton* buttonOf(engine::Node& page, int level);

  // Why and where the map was entered.
  LEVEL_TYPE entryType = LEVEL_TYPE_FIRST_WIN;
  int entryLevel = 0;
  int entryStars = 0;

  engine::Ref<engine::ui::ScrollView> scrollView;
  /// The bars' layout and its timeline.
  engine::Ref<engine::LayoutRoot> hudNode;
  engine::Ref<engine::Timeline> hudTimeline;
  /// Draws the scroll view and everything in it (camera flag 4).
  engine::Ref<engine::Camera> tiltedCamera;

  /// The page shown (0-based) and its node.
  int pageIndex = 0;
  engine::Ref<engine::Node> currentPage;
  /// A reveal, a load or a slide runs: page requests are ignored.
  bool pageBusy = false;

  // The page-loading indicators above the top and below the bottom end of the page.
  engine::Ref<engine::Node> topLoader;
  engine::Ref<engine::Node> bottomLoader;
  engine::Ref<engine::ProgressBar> topLoaderBar;
  engine::Ref<engine::ProgressBar> bottomLoaderBar;
  engine::Ref<engine::Label> topLoaderLabel;
  engine::Ref<engine::Label> bottomLoaderLabel;

  // A page change: requested, and how far its textures are.
  bool loadRequested = false;
  int targetPageIndex = 0;
  int requestsIssued = 0;
  int texturesLoaded = 0;

  // The newcomer pack, kept by the one-second refresh and read when the map enters the screen.
  int giftHours = 24;
  bool newcomerSmallOpen = false;
  bool newcomerPackOpen = false;
  /// Set by the slot machine while its reels turn: the back key does nothing.
  bool backKeyLocked = false;

  // --- The bars and the reveals (their code lives in core/map/bars and core/map/reveal) ---------
  engine::Ref<engine::Label> coinLabel;
  engine::Ref<engine::Label> diamondLabel;
  engine::Ref<engine::Label> livesCountdownLabel;
  engine::Ref<engine::Sprite> livesFullSprite;
  engine::Ref<engine::Label> livesCountLabel;
  engine::Ref<engine::ui::Button> giftButton;
  engine::Ref<engine::Node> giftCountdownIcon;
  engine::Ref<engine::Label> giftCountdownLabel;
  engine::Ref<engine::ui::Button> spinButton;
  engine::Ref<engine::Node> spinCountdownIcon;
  engine::Ref<engine::Label> spinCountdownLabel;
  engine::Ref<engine::ui::Button> achievementsButton;
  engine::Ref<engine::ui::Button> thirtyDayButton;
  engine::Ref<engine::ui::Button> petOfferButton;
  /// The free spin is ready (the play-time counter is at 1200 s or more).
  bool spinReady = false;

  /// Builds the bars over the map, with their buttons, and follows the currency notifications.
  void setUpBars();
  /// Refreshes the bars now and then every second.
  void startBarRefresh();
  /// The one-second refresh: lives, the free spin, the newcomer pack and the badges.
  void lifeJump(float dt);
  /// The badges: star milestones waiting, the thirty-day reward ready.
  void reflashTishi() override;
  void setBackKeyLocked(bool locked) override { backKeyLocked = locked; }
  void hideSpinCountdown() override;
  void coinChange();
  /// A newcomer pack was bought: the pack button offers the level pass.
  void gift6Change();
  /// After a first win: the stars, the next level's button and one popup (blocks touches meanwhile).
  void showLevelAction();
  /// The reveal of page 1 (0), or of the page with 0-based index `page` (1 to 9).
  void showNewMap(int page);
  /// Hides the buttons of the page shown, which a reveal brings in one by one.
  void hidePageButtons();
  /// The elf was bought from the pet offer: its celebration.
  void unlockPet();
  /// Opens the elf's special sale (tag 10), whose purchase ends in `unlockPet`.
  void openPetSale();
  /// The one popup that follows a first win of level `won`.
  void runPopupChain(int won);
  // --- end of the bars and the reveals ------------------------------------------------------------

  // Paging: the loader step, a texture request and its answer, the scroll listener and the slides.
  void loadingToAnotherMap(float dt);
  void loadMap(int page, int index);
  void loadingCallBack(const engine::Ref<engine::Texture>& texture);
  void scrollViewMoveCallback(engine::ui::ScrollView& sender, engine::ui::ScrollEvent event);
  /// Slides to the page above; in reveal mode its buttons stay hidden and no level is marked.
  void topAction(bool reveal);
  void bottomAction();

 private:
  bool initWithType(LEVEL_TYPE type, int level, int stars);
  void buildScrollView();
  void buildCameras();
  void buildLoaders();
  engine::Ref<engine::Node> buildLoader(bool top);
  void choosePage(int nextLevel);
  /// Scrolls so that the button of `level`, at page height `y`, is about the middle of the screen.
  void scrollToButton(int level, double y);
  void runEntryTail();
  void enterStep();
  void backKey();
  void slideEnded(int oldPage, bool up, bool reveal);
  /// Takes every texture of `page`'s list (1 to 10) out of the texture cache.
  static void freePageTextures(int page);
  /// The old page's clouds `firstCloud` and the next part sideways while they fade.
  void partClouds(engine::Node* root, int page, int firstCloud, float width);
  /// Moves `node` (and its background) to `to` over the slide's time.
  void slide(engine::Node* node, engine::Node* companion, engine::Vec2 to);
  /// Drives the clouds, the loaders and the bars while the page is dragged past an end.
  void dragEffects(float y);
  /// The labels show `text` and the bars move to `percent` over `seconds`.
  void setLoaderProgress(const std::string& text, int percent, float seconds);
  void showLoaders(bool on);

  /// The flat camera (flag 2) and the tilted one, which the scene owns once it holds the map.
  std::vector<engine::Ref<engine::Camera>> cameras_;
};

}  // namespace quintaro
