// The win popup's achievement panel: the graded achievement closest to its next tier, its bar
// filling from what was shown last time, the counter counting up, and a chest for a reached tier.

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "core/services/achievement_system.h"
#include "core/services/animation_pool.h"
#include "core/ui/reward_types.h"
#include "core/ui/touch_blocker.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/skeleton.h"
#include "engine/render/label.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "level/popups/box_layer.h"
#include "level/popups/win_keys.h"
#include "level/popups/win_layer.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

/// What the panel shows of each graded achievement, and what its tiers give.
struct AchievementLook {
  int rewardType;
  std::array<int, 7> rewards;
  std::string_view verb;
  std::string_view noun;
  std::string_view icon;
};

// Indexed by achievement type, so the rows must stay in the order of kGradedAchievements. A row's
// rewards are read by the grade held before the step up: type 0 at grade 2 gives 1500. Rows with
// fewer than seven amounts are filled up with zeros, so a tier added without an amount would grant
// 0.
constexpr std::array<AchievementLook, 3> kLooks{{
    {REWARD_COIN, {500, 1000, 1500, 2000, 2500, 3000, 5000}, "complete", "levels", "releasebird_task.png"},
    {REWARD_COIN, {1000, 1500, 2000}, "get", "stars", "TaskStar.png"},
    {REWARD_ZUAN, {5, 10, 20, 30, 50, 100}, "use", "props", "allProp.png"},
}};

constexpr std::string_view kBarPicture = "CSBs/Chengjiu/cao3.png";
constexpr std::string_view kTierFont = "fonts/COCON.OTF";
constexpr float kTierFontSize = 28;
constexpr engine::Color3B kTierColour{126, 75, 77};
constexpr engine::Vec2 kIconAt{160, 620};
constexpr engine::Vec2 kTierTextAt{400, 675};
constexpr int kPanelZ = 200;
constexpr int kCounterZ = 1000;
constexpr int kIdleChestZ = 2000;
constexpr int kChestZ = 99999;
constexpr float kBarThinner = 0.05f;
// The bar and the counter share this time, so that they finish together; kChestDelay equals it, so
// the chest opens as they stop.
constexpr float kFillSeconds = 2;
constexpr float kChestDelay = 2;

constexpr std::string_view kChestSkeleton = "Animations/box/skeleton.json";
constexpr std::string_view kChestAtlas = "Animations/box/skeleton.atlas";
constexpr float kIdleChestScale = 0.3f;

/// The number of tiers of a graded achievement.
int tierCount(int achievement) {
  return static_cast<int>(kGradedAchievements[static_cast<size_t>(achievement)].targets.size());
}

// Both numbers are cast before the division, since a whole-number division would give 0 for
// anything below the target. The target must not be 0. Progress beyond the target gives more than
// 1.
float ratioOf(const AchievementInformation& info) {
  return static_cast<float>(info.progress) / static_cast<float>(info.target);
}

}  // namespace

// wintask() hides this chest when no tier is left, so it has to be built before that call.
void WinLayer::buildIdleChest() {
  idleChest_ = engine::Skeleton::create(kChestSkeleton, kChestAtlas, kIdleChestScale);
  idleChest_->setPosition(chestMarker_->position());
  idleChest_->setAnimation(0, "daiji", true);
  panel_->addChild(idleChest_, kIdleChestZ);
}

// Runs once. The icon and the tier text stay empty until wintask() fills them in.
void WinLayer::buildPanel() {
  if (panelBuilt_) return;
  panelBuilt_ = true;
  panelBar_ = engine::ProgressBar::create(kBarPicture);
  // The midpoint on the left edge and a change rate along x only make the bar grow from left to
  // right at full height.
  panelBar_->setMidpoint({0, 0.5f});
  panelBar_->setBarChangeRate({1, 0});
  panelBar_->setPosition(barFrame_->position());
  panelBar_->setScale(barFrame_->scaleX(), barFrame_->scaleY() - kBarThinner);
  panel_->addChild(panelBar_, kPanelZ);

  panelIcon_ = engine::Sprite::createEmpty();
  panelIcon_->setPosition(kIconAt);
  panel_->addChild(panelIcon_, kPanelZ);

  tierText_ = engine::Label::createWithFontFile(kTierFont, "", kTierFontSize);
  tierText_->setColor(kTierColour);
  tierText_->setPosition(kTierTextAt);
  panel_->addChild(tierText_, kPanelZ);

  panelLabel_->setLocalZOrder(kCounterZ);
}

// May run again on the same popup through closeBox(), so it first ends the fill and the count of
// the run before.
void WinLayer::wintask() {
  AchievementSystem& achievements = *AchievementSystem::getInstance();
  std::array<AchievementInformation, 3> order{};
  for (int type = 0; type < 3; ++type)
    order[static_cast<size_t>(type)] = achievements.getAchievementInformation(type);
  // Highest ratio first; equal ratios keep their order.
  for (size_t i = 0; i < order.size(); ++i)
    for (size_t j = i + 1; j < order.size(); ++j)
      if (ratioOf(order[i]) < ratioOf(order[j])) std::swap(order[i], order[j]);

  // The highest ratio may belong to an achievement whose tiers are all reached, so the first one
  // with a grade left is taken instead.
  const AchievementInformation* shown = nullptr;
  for (const AchievementInformation& info : order)
    if (info.grade < tierCount(info.type)) {
      shown = &info;
      break;
    }
  if (shown == nullptr) {
    // Nothing left to reach: no panel at all, its plate and waiting chest included.
    std::array<engine::Node*, 5> panel{panelLabel_.get(), panelBar_.get(), barFrame_.get(),
                                       child("Plate_2").get(), idleChest_.get()};
    for (engine::Node* node : panel) node->setVisible(false);
    return;
  }

  const AchievementInformation info = *shown;
  const AchievementLook& look = kLooks[static_cast<size_t>(info.type)];
  auto target = static_cast<float>(info.target);
  // Starts from the progress shown last time: with 30 shown, 40 reached and a target of 50, the
  // bar is set to 60 percent and runs to 80.
  panelCount = kPanelShownProgress.get(info.type);
  panelBar_->stopAllActions();
  panelBar_->setPercentage(static_cast<float>(panelCount) / target * 100);
  panelBar_->runAction(engine::progressTo(kFillSeconds, static_cast<float>(info.progress) / target * 100));

  panelIcon_->setSpriteFrame(look.icon);
  tierText_->setString(fmt::format("{} {} {}", look.verb, info.target, look.noun));
  panelLabel_->setString(fmt::format("{}/{}", panelCount, info.target));
  // A count still running from an earlier call would go on writing the old target into the label.
  unschedule("panelCount");
  // Ten steps tick every 0.2 seconds: the first after 0.2, then nine repeats, ending at 2 seconds.
  // With no steps, the division by zero and the wrap of steps - 1 to a huge unsigned number are
  // avoided.
  if (int steps = info.progress - panelCount; steps > 0) {
    int shownTarget = info.target;
    schedule(
        "panelCount",
        [this, shownTarget](float) {
          ++panelCount;
          panelLabel_->setString(fmt::format("{}/{}", panelCount, shownTarget));
        },
        kFillSeconds / static_cast<float>(steps), static_cast<uint32_t>(steps - 1),
        kFillSeconds / static_cast<float>(steps));
  }
  // Stored at once, not when the bar stops, so closing the popup midway does not replay this
  // stretch.
  kPanelShownProgress.set(info.type, info.progress);

  if (ratioOf(info) >= 1) rewardTier(info.type, info.grade);
}

// Expects a grade below the tier count, as wintask() has checked. The grade goes up now, while the
// reward waits as a held grant until the chest delay is over.
void WinLayer::rewardTier(int achievement, int grade) {
  const AchievementLook& look = kLooks[static_cast<size_t>(achievement)];
  int rewardType = look.rewardType;
  int amount = look.rewards[static_cast<size_t>(grade)];
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (screen) addTouchBlocker(*screen);
  // Raised before the reward is given, so the next wintask() already looks at the following tier
  // and does not pay this one twice.
  kGradedAchievements[static_cast<size_t>(achievement)].grade.set(grade + 1);
  int held = holdGrant([this, rewardType, amount] {
    if (leaving_)
      grantReward({rewardType, amount});
    else
      openChest(rewardType, amount);
  });
  // A weak handle, so the delay does not keep the scene alive; the blocker is taken off the very
  // scene that got it.
  engine::Weak<GameScene> blocked = screen;
  after(kChestDelay, [this, held, blocked] {
    if (auto s = blocked.lock()) removeTouchBlocker(*s);
    makeGrant(held);
  });
}

// The marker's position is relative to the layout and the box is a child of this layer, hence the
// sum of both.
void WinLayer::openChest(int rewardType, int amount) {
  engine::Vec2 from = chestMarker_->position() + layout().position();
  addChild(BoxLayer::createWithCoin(static_cast<REWARD_TYPE>(rewardType), amount, from), kChestZ);
}

// The grade has gone up by now, so the panel moves on to the next tier or another achievement, and
// may open a further chest.
void WinLayer::closeBox() {
  wintask();
}

}  // namespace quintaro
