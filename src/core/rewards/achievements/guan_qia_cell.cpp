/*
 * Runs one row of the achievements list, which shows a page of 40 levels with its star milestones
 * and level goals. init builds the row closed and wires its buttons once; setCellData then fills
 * it and may be called again with another page, since the handlers read the page when they run.
 * Claiming compares the row's copy of the progress with the stored count, which decides. Opening
 * and closing change the row's size and post its index as a notification. The row finds its screen
 * through its parents, so milestones open only while it is listed there.
 */
#include "core/rewards/achievements/guan_qia_cell.h"

#include <fmt/format.h>

#include <string>

#include "core/rewards/achievements/guan_qia_chengjiu.h"
#include "core/rewards/milestones/cheng_jiu_dao_ju_layer.h"
#include "core/ui/button.h"
#include "core/ui/design_size.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/layout_child.h"
#include "core/ui/reward_types.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"

namespace quintaro {
namespace {

constexpr std::string_view kRowLayout = "CSBs/Node.csb";
constexpr int kRowZ = 100;
constexpr float kRowWidth = 731;
constexpr float kCollapsedHeight = 200;
constexpr float kExpandedHeight = 750;
// One timeline holds both moves: frames 0 to 25 open the row, 25 to 40 close it. At 60 frames a
// second that is 25/60 and 15/60 = 0.25 seconds, the times touches are held, so frames and seconds
// must change together.
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 25;
constexpr int kCloseTo = 40;
constexpr float kOpenSeconds = 25.0f / 60;
constexpr float kCloseSeconds = 0.25f;

// 120 stars at 40 a milestone make three milestones a page.
constexpr int kStarsPerPage = 120;
constexpr int kStarsPerMilestone = 40;
constexpr int kLevelsPerPage = 40;
constexpr float kPulseSeconds = 1;
constexpr float kPulseScale = 1.1f;
constexpr float kShortNumberScale = 0.8f;
constexpr float kLongNumberScale = 0.7f;
// Digits from which the level number is drawn smaller: 80 gets scale 0.8, 120 gets 0.7.
constexpr size_t kLongNumber = 3;

float visibleWidth() {
  return engine::Director::instance().visibleSize().width;
}

// Converts before dividing, since whole numbers would cut 30 of 120 to 0 instead of giving 25.
float percentOf(int value, int whole) {
  return static_cast<float>(value) / static_cast<float>(whole) * 100;
}

/// The achievements screen the row is listed on, or null.
GuanQiaChengJiu* screenOf(engine::Node& row) {
  for (engine::Node* node = row.parent(); node; node = node->parent()) {
    if (auto* screen = dynamic_cast<GuanQiaChengJiu*>(node)) return screen;
  }
  return nullptr;
}

}  // namespace

// Both sides scale with the visible width, so the row keeps its shape on any screen; at the design
// width it is 731 by 200.
engine::Size GuanQiaCell::collapsedSize() {
  float w = visibleWidth();
  return {w * kRowWidth / kDesignWidth, w * kCollapsedHeight / kDesignWidth};
}

engine::Size GuanQiaCell::expandedSize() {
  float w = visibleWidth();
  return {w * kRowWidth / kDesignWidth, w * kExpandedHeight / kDesignWidth};
}

engine::Ref<GuanQiaCell> GuanQiaCell::create() {
  auto row = engine::make<GuanQiaCell>();
  if (!row->init()) return nullptr;
  return row;
}

bool GuanQiaCell::init() {
  rowSize = collapsedSize();
  setContentSize(rowSize);
  rowNode = engine::layouts::createNode(kRowLayout);
  rowNode->setPosition(visibleWidth() / 2, rowSize.height / 2);
  addChild(rowNode, kRowZ);
  rowTimeline = engine::layouts::createTimeline(kRowLayout);
  rowNode->runAction(rowTimeline);
  rowTimeline->pauseAt(kOpenFrom);

  const engine::LayoutRoot& root = *rowNode;
  auto header = layoutChild<engine::Node>(root, "b");
  pagePicture = layoutChild<engine::Node>(root, "1-40", header.get());
  pageCaption = layoutChild<engine::Node>(root, "40", header.get());
  starLabel =
      layoutChild<engine::Label>(root, "BitmapFontLabel_1", layoutChild<engine::Node>(root, "xin").get());
  starBar = layoutChild<engine::ui::LoadingBar>(root, "LoadingBar_1", header.get());
  milestoneButton = layoutChild<engine::ui::Button>(root, "Button_2", header.get());
  milestoneReady = layoutChild<engine::Node>(root, "linqu", header.get());
  milestoneBadge = layoutChild<engine::Node>(root, "tishi2");
  // Part names repeat within the layout: BitmapFontLabel_3 is looked up here under the badge and
  // in showGoal under the level caption. The parent passed in tells them apart.
  milestoneCount = layoutChild<engine::Label>(root, "BitmapFontLabel_3", milestoneBadge.get());
  collapseButton = layoutChild<engine::ui::Button>(root, "Button_3");
  expandButton = layoutChild<engine::ui::Button>(root, "Button_3_0");

  // A new row is closed, with the button that opens it.
  collapseButton->setVisible(false);
  expandButton->setVisible(true);
  onButton(*collapseButton, [this] { upAction(); });
  onButton(*expandButton, [this] { downAction(); });
  onButton(*milestoneButton, [this] { openMilestones(); });
  for (int k = 0; k < static_cast<int>(kLevelGoals.size()); ++k) {
    auto group = layoutChild<engine::Node>(root, kLevelGoals[k].group);
    // Captures only the goal's index, so the same handler serves whatever page the row shows when
    // it is tapped.
    onButton(*layoutChild<engine::ui::Button>(root, "linan", group.get()), [this, k] { claimGoal(k); });
  }
  setTouchEnabled(true);
  return true;
}

void GuanQiaCell::setCellData(Level_TARGET_SYSTEM progress, int page) {
  pageProgress = progress;
  pageIndex = page;
  // The page counts from 0 and the pictures are named by its last level: page 0 takes pic40.png,
  // page 2 pic120.png.
  int lastLevel = kLevelsPerPage * (page + 1);
  engine::setNodePicture(*pagePicture, fmt::format("CJ/pic{}.png", lastLevel));
  engine::setNodePicture(*pageCaption, fmt::format("CJ/{}.png", lastLevel));
  starLabel->setString(std::to_string(progress.star));
  starBar->setPercentage(percentOf(progress.star, kStarsPerPage));
  showMilestones();
  for (int k = 0; k < static_cast<int>(kLevelGoals.size()); ++k) showGoal(k);
}

void GuanQiaCell::showMilestones() {
  // Milestones reached less those taken: 95 stars with one taken give 95 / 40 = 2, less 1, so 1 is
  // ready.
  int ready = pageProgress.star / kStarsPerMilestone - pageProgress.starHaveGet;
  bool any = ready > 0;
  milestoneReady->setVisible(any);
  milestoneBadge->setVisible(any);
  // The row can be filled again while the button pulses. Stopping first keeps pulses from piling
  // up, and the reset clears a scale left halfway.
  milestoneButton->stopAllActions();
  milestoneButton->setScale(1);
  if (!any) return;
  milestoneCount->setString(std::to_string(ready));
  milestoneButton->runAction(engine::repeatForever(
      engine::sequence({engine::scaleTo(kPulseSeconds, kPulseScale), engine::scaleTo(kPulseSeconds, 1)})));
}

// Leaves exactly one of the three states visible: locked, claimed or open to claim. All are hidden
// first, because the row may still show another page's state.
void GuanQiaCell::showGoal(int k) {
  const LevelGoal& goal = kLevelGoals[k];
  const engine::LayoutRoot& root = *rowNode;
  auto group = layoutChild<engine::Node>(root, goal.group);
  auto claim = layoutChild<engine::ui::Button>(root, "linan", group.get());
  auto locked = layoutChild<engine::Node>(root, "hei", group.get());
  auto claimed = layoutChild<engine::Node>(root, "yilinqu", group.get());
  claim->setVisible(false);
  locked->setVisible(false);
  claimed->setVisible(false);

  int finish = pageProgress.finish;
  layoutChild<engine::ui::LoadingBar>(root, "LoadingBar_1_0", group.get())
      ->setPercentage(percentOf(finish, goal.target));
  layoutChild<engine::Label>(root, "BitmapFontLabel_4", group.get())
      ->setString(fmt::format("{}/{}", finish, goal.target));
  auto level = layoutChild<engine::Label>(root, "BitmapFontLabel_3",
                                          layoutChild<engine::Node>(root, "guan", group.get()).get());
  // The goal's target counts within the page; the label shows the level on the whole map. A target
  // of 20 on page index 1 reads 40 + 20 = 60.
  std::string number = std::to_string(kLevelsPerPage * pageIndex + goal.target);
  level->setString(number);
  level->setScale(number.size() >= kLongNumber ? kLongNumberScale : kShortNumberScale);

  // Goals are claimed in their order: only the lowest one not yet claimed is offered, so that a
  // later one can never be paid twice through the one counter.
  if (finish < goal.target || k > pageProgress.levelHaveGet) {
    // A goal that is reached but not yet its turn looks locked too. With one claimed and three
    // reached, goal 0 is claimed, goal 1 is offered and goal 2 is locked.
    locked->setVisible(true);
  } else if (k < pageProgress.levelHaveGet) {
    claimed->setVisible(true);
  } else {
    claim->setVisible(true);
  }
}

void GuanQiaCell::claimGoal(int k) {
  const LevelGoal& goal = kLevelGoals[k];
  int page = pageIndex + 1;
  // Storage is keyed by the page number counted from 1, hence page and not pageIndex.
  int claimedBefore = kPageLevelsClaimed.get(page);
  // What is stored decides: a goal already paid, or not the next one, is only shown again.
  if (pageProgress.finish < goal.target || claimedBefore != k) {
    // Brings the row's copy in line with storage before redrawing, so a stale claim button goes
    // away.
    pageProgress.levelHaveGet = claimedBefore;
    for (int i = 0; i < static_cast<int>(kLevelGoals.size()); ++i) showGoal(i);
    return;
  }
  auto reward = GetRewardLayers::createWithType(REWARD_COIN, goal.coins, REWARD_SHOW_CORNER);
  // On the screen the reward goes into the screen's own layout; a row without one carries the
  // reward itself.
  if (GuanQiaChengJiu* screen = screenOf(*this)) {
    screen->layout().addChild(reward, kRewardZ);
  } else {
    addChild(reward, kRewardZ);
  }
  // Raising the count marks goal k as claimed and puts k + 1 next. A second tap on k then finds k
  // + 1 stored and takes the early return.
  kPageLevelsClaimed.set(page, claimedBefore + 1);
  pageProgress.levelHaveGet = claimedBefore + 1;
  for (int i = 0; i < static_cast<int>(kLevelGoals.size()); ++i) showGoal(i);
}

void GuanQiaCell::openMilestones() {
  // Ready or not: the milestones popup shows the page's states either way.
  GuanQiaChengJiu* screen = screenOf(*this);
  if (!screen) return;
  if (auto popup = ChengJiuDaoJuLayer::createWithType(pageIndex, pageProgress))
    screen->addChild(popup, kMilestoneZ);
}

// Keeps a tap from starting the opposite move while the timeline still plays. Both buttons are
// switched back on, though only one of them is visible.
void GuanQiaCell::holdTouches(float seconds) {
  collapseButton->setTouchEnabled(false);
  expandButton->setTouchEnabled(false);
  setTouchEnabled(false);
  after(seconds, [this] {
    collapseButton->setTouchEnabled(true);
    expandButton->setTouchEnabled(true);
    setTouchEnabled(true);
  });
}

void GuanQiaCell::downAction() {
  expandButton->setVisible(false);
  collapseButton->setVisible(true);
  rowTimeline->play(kOpenFrom, kOpenTo, false);
  holdTouches(kOpenSeconds);
  // The new size is set before the notification goes out, so whoever handles it can already read
  // the row's open size.
  rowSize = expandedSize();
  setContentSize(rowSize);
  engine::NotificationCenter::instance().post(kOpenItem, std::to_string(rowIndex));
}

void GuanQiaCell::upAction() {
  collapseButton->setVisible(false);
  expandButton->setVisible(true);
  // Closing plays its own frames onward from the open pose rather than running the opening
  // backwards.
  rowTimeline->play(kOpenTo, kCloseTo, false);
  holdTouches(kCloseSeconds);
  rowSize = collapsedSize();
  setContentSize(rowSize);
  engine::NotificationCenter::instance().post(kCloseItem, std::to_string(rowIndex));
}

}  // namespace quintaro
