/*
 * Shows one page's star count and its three milestones, and pays a milestone when its button is
 * tapped. Opening copies the page's progress, reads the rewards table into `milestones_`, and then
 * draws each milestone from that array and `claimed_`. A claim pays first, then raises both
 * `claimed_` and the stored page counter and redraws the milestones it affects. Closing plays the
 * closing frames and, after a won level, puts the next level's popup on the same parent.
 */
#include "core/rewards/milestones/cheng_jiu_dao_ju_layer.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/entry/start_layer.h"
#include "core/rewards/achievements/guan_qia_chengjiu.h"
#include "core/rewards/milestones/milestone_keys.h"
#include "core/ui/design_size.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/reward_types.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/plist.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "sdk/placements.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

using milestone_keys::kRateTimes;
using milestone_keys::kStarRewardAds;

constexpr std::string_view kLayout = "CSBs/chengjiuxingxing.csb";
constexpr std::string_view kRewardsTable = "ChengJiuJiangli.plist";
constexpr FrameRange kOpenFrames{0, 30};
constexpr FrameRange kCloseFrames{60, 82};
constexpr float kCloseSeconds = 0.5f;
constexpr int kRewardZ = 10000;
constexpr int kStartLayerZ = 10000;
constexpr int kPageStarsMax = 120;

/// The interstitial after a claim waits until the player is past level 5.
constexpr int kAdsFromLevel = 6;

// The position is the milestone's index k: the lowest milestone comes first.
constexpr std::array<std::string_view, ChengJiuDaoJuLayer::kMilestones> kMilestoneNodes{"k", "k_0", "k_1"};
constexpr std::array<std::string_view, 7> kPageTitles{"guan",   "guan_0", "guan_1", "guan_2",
                                                      "guan_3", "guan_4", "guan_5"};

/// By the table's reward index: what it grants and the icon that shows it.
struct RewardKind {
  REWARD_TYPE type;
  std::string_view icon;
};
// The position in this array is the index that the table stores, so moving an entry changes what
// existing table rows pay and show. New kinds belong at the end.
constexpr std::array<RewardKind, 9> kRewardKinds{{
    {REWARD_COIN, "jiangpin"},
    {REWARD_PROP_COLOR, "jiangpin_0"},
    {REWARD_PROP_TENBALLS, "jiangpin_1"},
    {REWARD_PROP_3BALLCHANGE, "jiangpin_2"},
    {REWARD_PROP_BOMB_OUT, "jiangpin_3"},
    {REWARD_PROP_VINE, "jiangpin_4"},
    {REWARD_PROP_BOMB, "jiangpin_5"},
    {REWARD_LIFE, "jiangpin_6"},
    {REWARD_ZUAN, "jiangpin_7"},
}};

/// The whole text as a decimal number, or nothing.
std::optional<int> number(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both checks are needed: from_chars stops quietly at the first character that does not fit, so
  // "12a" would otherwise pass as 12. Empty text and a number too large for an int come back as
  // errors.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The page's entry of the rewards table; null when the table cannot be read or lacks it.
engine::Value pageEntry(int page) {
  // A failed read is logged and becomes a null value, so the popup still opens, with no rewards to
  // claim.
  try {
    engine::Value table = engine::plist::read(kRewardsTable);
    return table[fmt::format("Levels_{}", page)];
  } catch (const engine::AssetError& e) {
    engine::log::error("{}", e.what());
    return {};
  }
}

}  // namespace

engine::Ref<ChengJiuDaoJuLayer> ChengJiuDaoJuLayer::createWithType(int pageIndex,
                                                                   Level_TARGET_SYSTEM progress) {
  auto popup = engine::make<ChengJiuDaoJuLayer>();
  if (!popup->initWithType(pageIndex, progress)) return nullptr;
  return popup;
}

bool ChengJiuDaoJuLayer::initWithType(int index, Level_TARGET_SYSTEM progress) {
  SDKUtil::getInstance().addBannerEvent(AD_EXIT);
  pageIndex = index;
  pageProgress = progress;
  // From here on `claimed_` is the popup's own count; `pageProgress` stays as it was at opening
  // and is not updated by claims.
  claimed_ = progress.starHaveGet;

  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds},
             ScreenFit::AsMade);
  placeRoot();
  closeButton = button("Button_1");
  onChoice(*closeButton, [this] {
    // A second press during the half second of closing would start the closing again.
    closeButton->setTouchEnabled(false);
    timeline().play(kCloseFrames.from, kCloseFrames.to, false);
    after(kCloseSeconds, [this] { leave(); });
  });

  showStars();
  showPageTitle();
  // The table has to be read before the milestones are drawn, because this step also fills in the
  // nodes and buttons that showMilestone uses.
  readRewards();
  for (int k = 0; k < kMilestones; ++k) showMilestone(k);
  return true;
}

// Centres the layout on the visible area. On a screen wider than the design ratio it shrinks the
// layout by the difference of the ratios, so a difference of 0.1 gives a scale of 0.9, and
// replaces the centred position with one worked out from the scaled width.
void ChengJiuDaoJuLayer::placeRoot() {
  engine::Node& root = layout();
  engine::Size visible = engine::Director::instance().visibleSize();
  float w = visible.width;
  float h = visible.height;
  root.setPosition((w - kDesignWidth) / 2, (h - kDesignHeight) / 2);
  if (w / h > kDesignRatio) {
    float scale = 1 - std::abs(w / h - kDesignRatio);
    root.setScale(scale);
    root.setPosition(std::abs((w * scale - kDesignWidth) / 2), 0);
  }
}

void ChengJiuDaoJuLayer::showStars() {
  int star = pageProgress.star;
  child<engine::Label>("BitmapFontLabel_3")->setString(fmt::format("{}/{}", star, kPageStarsMax));
  child<engine::Label>("BitmapFontLabel_2_0")->setString(std::to_string(star));
  // The cast keeps this from being an integer division, which would give 0 for anything under 120
  // stars. With 30 stars the bar stands at 25 percent.
  child<engine::ui::LoadingBar>("LoadingBar_1")
      ->setPercentage(static_cast<float>(star) / kPageStarsMax * 100);
}

void ChengJiuDaoJuLayer::showPageTitle() {
  auto plate = child("ShopBan_16_1");
  for (size_t i = 0; i < kPageTitles.size(); ++i) {
    layoutChild<engine::Node>(layout(), kPageTitles[i], plate.get())
        ->setVisible(static_cast<int>(i) == pageIndex);
  }
}

void ChengJiuDaoJuLayer::readRewards() {
  // Pages count from 0 in the popup but from 1 in the table and the stored counter: page index 0
  // reads "Levels_1".
  int page = pageIndex + 1;
  engine::Value entry = pageEntry(page);
  if (!entry.isMap()) engine::log::error("{}: no rewards for page {}", kRewardsTable, page);
  for (int k = 0; k < kMilestones; ++k) {
    Milestone& milestone = milestones_[k];
    milestone.node = child(kMilestoneNodes[k]);
    milestone.claimButton = layoutChild<engine::ui::Button>(layout(), "Button_2", milestone.node.get());
    onTap(*milestone.claimButton, [this, k] { claim(k); });
    // The node and the button are set before this check because showMilestone needs them even when
    // the page has no entry.
    if (!entry.isMap()) continue;
    int m = k + 1;
    std::optional<int> reward = number(entry[fmt::format("reward_{}", m)].asString());
    const std::string& countText = entry[fmt::format("number{}", m)].asString();
    std::optional<int> count = number(countText);
    // The index is later used on `kRewardKinds` without another check, so a bad one must stop
    // here. The milestone then keeps its count of 0, which the other methods read as nothing to
    // pay.
    if (!reward || *reward < 0 || *reward >= static_cast<int>(kRewardKinds.size()) || !count || *count <= 0) {
      engine::log::error("{}: page {} has no sound reward for milestone {}", kRewardsTable, page, m);
      continue;
    }
    milestone.reward = *reward;
    milestone.count = *count;
    milestone.countText = countText;
  }
}

// Draws milestone k from scratch, so it can be called again after each claim. With 85 stars and
// nothing claimed, milestone 0 (40 stars) is ready, milestone 1 (80) is waiting with its button
// shown but disabled, and milestone 2 (120) is covered as not reached. Once milestone 0 is
// claimed, milestone 1 becomes ready.
void ChengJiuDaoJuLayer::showMilestone(int k) {
  const Milestone& milestone = milestones_[k];
  engine::Node* node = milestone.node.get();
  auto part = [&](std::string_view name) { return layoutChild<engine::Node>(layout(), name, node); };
  // All the icons are hidden first, so that at most the one for this milestone's reward is left
  // showing.
  for (const RewardKind& kind : kRewardKinds) part(kind.icon)->setVisible(false);
  int target = kStarsPerMilestone * (k + 1);
  bool paid = milestone.count > 0;
  layoutChild<engine::Label>(layout(), "BitmapFontLabel_4", node)
      ->setString(paid ? "x" + milestone.countText : std::string());
  layoutChild<engine::Label>(layout(), "BitmapFontLabel_2", node)
      ->setString(fmt::format("{}/{}", pageProgress.star, target));

  bool reached = pageProgress.star >= target;
  bool claimed = reached && k < claimed_;
  // Only the lowest milestone still open is claimed; one above it waits its turn.
  bool ready = reached && k == claimed_ && paid;
  bool waiting = reached && k > claimed_ && paid;
  milestone.claimButton->setVisible(ready || waiting);
  milestone.claimButton->setEnabled(ready);
  milestone.claimButton->setTouchEnabled(ready);
  part("yilin")->setVisible(claimed);
  part("hei")->setVisible(!reached);
  // The icon is looked up only for a paid milestone, because an unpaid one has the reward index
  // -1.
  if (paid) part(kRewardKinds[milestone.reward].icon)->setVisible(true);
}

void ChengJiuDaoJuLayer::claim(int k) {
  Milestone& milestone = milestones_[k];
  // The conditions of a ready button are checked again here. After a claim `claimed_` has moved
  // on, so a repeated tap on the same milestone pays nothing.
  if (k != claimed_ || milestone.count <= 0 || pageProgress.star < kStarsPerMilestone * (k + 1)) return;
  addChild(GetRewardLayers::createWithType(kRewardKinds[milestone.reward].type, milestone.count,
                                           REWARD_SHOW_CORNER),
           kRewardZ);
  ++claimed_;
  int page = pageIndex + 1;
  // The stored counter moves together with `claimed_`, so the next opening can start from the new
  // count.
  kPageStarsClaimed.add(page, 1);
  showMilestone(k);
  // The next milestone may just have changed from waiting to ready; the last one has no successor
  // to redraw.
  if (k + 1 < kMilestones) showMilestone(k + 1);
  offerInterstitial();
  // Posted after the counter is stored, so an observer that reads it on this notice finds the new
  // value.
  engine::NotificationCenter::instance().post(kReflashChengjiuCell);
}

void ChengJiuDaoJuLayer::offerInterstitial() {
  // Both conditions must hold: the highest level is at least 6 and the remote setting is exactly
  // 1.
  if (sdk_keys::kHighestLevel.get() < kAdsFromLevel || kStarRewardAds.get() != 1) return;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addInterstitialEvent(AD_GIFT);
  sdk.addUserEvent("event", "interstitial_star_reward_request");
  // The request is reported each time, the show only when an interstitial is at hand.
  if (sdk.hasInters()) sdk.addUserEvent("event", "interstitial_star_reward_show");
}

void ChengJiuDaoJuLayer::leave() {
  // Removal from the parent may drop the last reference to the popup, so this one keeps it alive
  // until the method returns.
  engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
  if (wonLevel != 0) {
    // The next popup is added before this one is removed, since afterwards `parent()` would no
    // longer lead to the screen. With `wonLevel` 12, level 13 opens.
    if (engine::Node* screen = parent()) {
      if (auto next = StartLayer::createWithLevel(wonLevel + 1))
        screen->addChild(next, kStartLayerZ, StartLayer::kMapTag);
    }
    kRateTimes.add(1);
  } else {
    // The banner is hidden only when no level was won; after a win it is left as it is.
    SDKUtil::getInstance().hideBanner(BANNER_BOTTOM);
  }
  removeFromParent();
}

}  // namespace quintaro
