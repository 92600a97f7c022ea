// Back on the map after a level's first win: the won level's stars land on its button, the next
// level's button becomes the current one, and one popup opens, the first of a fixed chain.

#include "core/map/bars/bar_keys.h"
#include "core/map/buttons/levels_button.h"
#include "core/map/reveal/reveal_keys.h"
#include "core/map/reveal/reveal_parts.h"
#include "core/map/screen/level_scene.h"
#include "core/rewards/milestones/cheng_jiu_dao_ju_layer.h"
#include "core/rewards/prompts/rate_layer.h"
#include "core/rewards/spin/spin_layer.h"
#include "core/services/achievement_system.h"
#include "core/services/common_tool.h"
#include "core/services/global_schedule.h"
#include "core/ui/touch_blocker.h"
#include "engine/animation/layout.h"
#include "engine/ui/button.h"
#include "level/popups/win_keys.h"
#include "sdk/sdk_keys.h"

namespace quintaro {
namespace {

using namespace reveal_keys;

constexpr int kLastPageStart = 360;
constexpr float kStarsAfter = 0.5f;
/// The stars take this long before the bars come back.
constexpr float kStarsSeconds = 2.5f;
constexpr float kBarsFade = 0.2f;
constexpr float kChainAfter = 0.5f;

constexpr int kAdventureGiftFrom = 3;
constexpr int kDailyGuideLevel = 5;
constexpr int kPetSaleFrom = 29;
constexpr int kSpinFrom = 7;
constexpr int kFirstSpinFrom = 13;
constexpr int kFreeSpinSeconds = 1200;
constexpr int kStarsPerMilestone = ChengJiuDaoJuLayer::kStarsPerMilestone;
constexpr int kRateFrom = 9;

}  // namespace

void LevelScene::showLevelAction() {
  addTouchBlocker(*this);
  hudNode->setOpacity(0);
  if (entryType != LEVEL_TYPE_FIRST_WIN) return;
  int won = sdk_keys::kHighestLevel.get(1);
  // The last level of a page: the new page's reveal runs instead.
  if (won % kLevelsPerPage == 0 && won >= kLevelsPerPage && won <= kLastPageStart) return;
  after(kStarsAfter, [this, won] {
    // Level 1: the first reveal of the map runs instead.
    if (won == 1) return;
    if (map::LevelsButton* button = reveal::pageButton(*currentPage, (won - 1) % kLevelsPerPage)) {
      button->starAction(kLevelStars.get(won));
    }
    if (won > kLastLevel - 1) {
      removeTouchBlocker(*this);
      after(kStarsSeconds, [this] { reveal::fadeInBars(*this, kBarsFade); });
      return;
    }
    after(kStarsSeconds, [this, won] {
      reveal::fadeInBars(*this, kBarsFade);
      markCurrentLevelOn(*currentPage, won + 1);
      after(kChainAfter, [this, won] {
        removeTouchBlocker(*this);
        runPopupChain(won);
      });
    });
  });
}

void LevelScene::runPopupChain(int won) {
  // Exactly one popup follows: that of the first step whose condition holds.
  if (won >= kAdventureGiftFrom && !kAdventureGiftTaken.get()) {
    openGifts(GIFT_ADVENTURE_FREE);
    return;
  }
  if (won == kDailyGuideLevel && kDailyGuide.get() && CommonTool::isDailyReady()) {
    openDaily();
    kRateTimes.add(1);
    return;
  }
  Level_TARGET_SYSTEM page = AchievementSystem::getInstance()->getLevelSystemWithType(pageIndex + 1);
  if (won >= kPetSaleFrom && kPetSaleUnshown.get()) {
    openPetSale();
    kPetSaleUnshown.set(false);
    return;
  }
  bool spinStep = won >= kSpinFrom && spinReady;
  bool firstSpinStep = !spinStep && kFirstSpin.get() && won >= kFirstSpinFrom;
  if (spinStep || firstSpinStep) {
    // The slot machine's first spin is free.
    if (firstSpinStep) GlobalSchedule::setPlayTimes(kFreeSpinSeconds);
    openSpinLayer(*this);
    bar_keys::kSpinButtonVisible.set(true);
    spinButton->setVisible(true);
    kFirstSpin.set(false);
    return;
  }
  if (page.star / kStarsPerMilestone > page.starHaveGet) {
    if (auto milestones = ChengJiuDaoJuLayer::createWithType(pageIndex, page)) {
      addChild(milestones, ChengJiuDaoJuLayer::kZ);
      milestones->wonLevel = won;
    }
    return;
  }
  if (won >= kRateFrom && won % 10 == 9 && !kHasRated.get()) {
    addChild(RateLayer::create(), RateLayer::kZ);
    kRateTimes.set(0);
    return;
  }
  openStartLayer(won + 1);
  kRateTimes.add(1);
}

}  // namespace quintaro
