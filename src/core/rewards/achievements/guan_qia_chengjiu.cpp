/*
 * Builds a scrolling list of achievement rows, one for each map page, and keeps it laid out as
 * rows open and close. init makes the rows once; a row then reports its own opening or closing by
 * a notification with its index, and openItem or closeItem restacks the list, scrolls to hold that
 * row in view and lets the rows below glide. The layout reads rowSize from the rows in cells, so a
 * row must have its new size before it posts. The counters come from AchievementSystem and can be
 * shown again without a new layout.
 */
#include "core/rewards/achievements/guan_qia_chengjiu.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/rewards/map_hooks.h"
#include "core/ui/design_size.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/ChengjiuBG.csb";
constexpr FrameRange kOpenFrames{0, 60};
constexpr FrameRange kCloseFrames{60, 85};
constexpr float kCloseSeconds = 0.4f;
constexpr std::string_view kGameUiFrames = "GameUI.plist";
constexpr std::string_view kGameUiTexture = "GameUI.png";

constexpr float kListHeight = 1130;
constexpr int kListZ = 1000;
/// The margin above the first row.
constexpr float kTopMargin = 60;
/// Where an opened and a closed row hold their layout's root, and how far the rows below travel.
constexpr float kOpenRootY = 640;
constexpr float kClosedRootY = 110;
constexpr float kFollowDistance = 550;
constexpr float kUnfoldSeconds = 25.0f / 60;
constexpr float kFoldSeconds = 0.25f;

/// The glide of a row that follows another; a row's own touch hold runs beside it untouched.
constexpr int kFollowTag = 1;

engine::Size visible() {
  return engine::Director::instance().visibleSize();
}

/// The row index a row's notification carries; -1 for anything else.
int rowOf(std::string_view text) {
  int row = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), row);
  // from_chars stops at the first character that is no digit, so "3x" leaves end short of the text
  // and gives -1, and an empty text comes back as an error. "-5" does parse, so callers need their
  // row < 0 test as well as the upper bound.
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  return row;
}

/// Sets a row `offset` away from its place and has it glide back in `seconds`.
void follow(GuanQiaCell& row, float offset, float seconds) {
  row.stopActionByTag(kFollowTag);
  // The present position is taken as the row's place, so the list must be laid out before this
  // runs. With an offset of 550 the row jumps 550 up and glides back down; a negative offset makes
  // it rise from below.
  engine::Vec2 place = row.position();
  row.setPosition(place.x, place.y + offset);
  row.runAction(engine::moveTo(seconds, place))->setTag(kFollowTag);
}

}  // namespace

engine::Ref<GuanQiaChengJiu> GuanQiaChengJiu::create() {
  auto screen = engine::make<GuanQiaChengJiu>();
  if (!screen->init()) return nullptr;
  return screen;
}

GuanQiaChengJiu::~GuanQiaChengJiu() {
  engine::NotificationCenter::instance().removeAll(this);
}

// makeList sets the listSize and scrollView that createCells uses, and reloadData needs cells
// filled. The observers come last, so that no notice reaches a list without rows.
bool GuanQiaChengJiu::init() {
  openLayout(kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds},
             ScreenFit::AsMade);
  engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
  if (!frames.hasSheet(kGameUiFrames)) frames.addSpriteFrames(kGameUiFrames, kGameUiTexture);
  placeRoot();
  makeList();
  createCells();
  reloadData();
  scrollView->scrollToTop();

  auto& notices = engine::NotificationCenter::instance();
  notices.observe(this, std::string(kOpenItem), [this](std::string_view row) { openItem(row); });
  notices.observe(this, std::string(kCloseItem), [this](std::string_view row) { closeItem(row); });
  notices.observe(this, std::string(kReflashChengjiuCell), [this](std::string_view) { reflashAllCell(); });
  return true;
}

void GuanQiaChengJiu::placeRoot() {
  engine::Size size = visible();
  layout().setPosition((size.width - kDesignWidth) / 2, 0);
  layout().setScale(size.width / kDesignWidth, size.height / kDesignHeight);
  // The close button keeps its size on any screen.
  closeButton = button("Button_1");
  closeButton->setScale(kDesignWidth / size.width, kDesignHeight / size.height);
  onChoice(*closeButton, [this] { removeLayer(); });
}

void GuanQiaChengJiu::makeList() {
  engine::Size size = visible();
  listSize = {size.width, size.height * kListHeight / kDesignHeight};
  scrollView = engine::ui::ScrollView::create();
  scrollView->setContentSize(listSize);
  scrollView->setPosition(0, 0);
  // Undoes the scale placeRoot gave the root, since the list and its rows are already measured
  // from the visible size.
  scrollView->setScale(kDesignWidth / size.width, kDesignHeight / size.height);
  scrollView->setDirection(engine::ui::ScrollDirection::Vertical);
  scrollView->setTouchEnabled(true);
  scrollView->setScrollBarEnabled(false);
  child("Node_1")->addChild(scrollView, kListZ);
}

void GuanQiaChengJiu::createCells() {
  AchievementSystem& achievements = *AchievementSystem::getInstance();
  float height = listSize.height;
  for (int i = 0; i < kRows; ++i) {
    auto row = GuanQiaCell::create();
    row->rowIndex = i;
    // reflashAllCell finds the row again by this tag.
    row->setTag(kRowTag + i);
    // AchievementSystem counts pages from 1 and the rows from 0, so row 0 shows page 1.
    row->setCellData(achievements.getLevelSystemWithType(i + 1), i);
    // With the anchor at the top left, a row's y is its top edge and an opened row grows
    // downwards.
    row->setAnchor({0, 1});
    // A first stacking without the top margin; reloadData, which init runs next, sets the final
    // places.
    row->setPosition(0, height - row->rowSize.height * static_cast<float>(i));
    row->setTouchEnabled(false);
    scrollView->innerContainer().addChild(row);
    cells[i] = row;
  }
}

// Stacks the rows from the top down in a container as high as all of them plus the margin. Eight
// rows of 200 make it 1660 high: row 0 has its top at 1600, row 1 at 1400 and row 7 at 200, so its
// bottom edge meets 0.
void GuanQiaChengJiu::reloadData() {
  float rows = 0;
  for (const auto& row : cells) rows += row->rowSize.height;
  float inner = kTopMargin + rows;
  scrollView->setInnerContainerSize({visible().width, inner});
  float above = 0;
  for (const auto& row : cells) {
    row->setPosition(0, inner - kTopMargin - above);
    above += row->rowSize.height;
  }
}

float GuanQiaChengJiu::relayoutAround(int row) {
  float view = scrollView->contentSize().height;
  // This and the container's position are read before the new layout changes them; their sum is
  // the height at which the row's top stands in the view.
  float before = cells[row]->positionY();
  float container = scrollView->innerContainer().positionY();
  // A row still gliding to where the last change put it would end there, off the new layout.
  for (const auto& cell : cells) cell->stopActionByTag(kFollowTag);
  reloadData();
  float after = cells[row]->positionY();
  float range = std::abs(scrollView->innerContainerSize().height - view);
  // To keep the row's top at that height, the container has to move down by this share of the
  // scroll range. With before 900, container -300, after 1450, a view of 1130 and a range of 1000,
  // the share is 0.85: the container goes to -850 and the top stays at 600. A row whose new y is
  // less than the view's height scrolls the list to its bottom instead, and the range test avoids
  // a division by zero.
  float fraction = after < view || range == 0 ? 0 : std::abs(after - before - container) / range;
  scrollView->scrollToPercentVertical((1 - fraction) * 100);
  return fraction;
}

void GuanQiaChengJiu::openItem(std::string_view text) {
  int row = rowOf(text);
  if (row < 0 || row >= kRows) return;
  float w = visible().width;
  float fraction = relayoutAround(row);
  cells[row]->rowNode->setPosition(w / 2, w * kOpenRootY / kDesignWidth);
  // The list now rests at its bottom, and the rows below take their new places at once, without a
  // glide.
  if (fraction == 0) return;
  float rise = w * kFollowDistance / kDesignWidth;
  for (int below = row + 1; below < kRows; ++below) follow(*cells[below], rise, kUnfoldSeconds);
}

void GuanQiaChengJiu::closeItem(std::string_view text) {
  int row = rowOf(text);
  if (row < 0 || row >= kRows) return;
  float w = visible().width;
  relayoutAround(row);
  cells[row]->rowNode->setPosition(w / 2, w * kClosedRootY / kDesignWidth);
  float drop = w * kFollowDistance / kDesignWidth;
  // The rows below start under their new places and rise into the gap; unlike in openItem, they
  // glide whatever the fraction was.
  for (int below = row + 1; below < kRows; ++below) follow(*cells[below], -drop, kFoldSeconds);
}

void GuanQiaChengJiu::reflashAllCell() {
  AchievementSystem& achievements = *AchievementSystem::getInstance();
  for (int page = 1; page <= kRows; ++page) {
    auto row =
        std::dynamic_pointer_cast<GuanQiaCell>(scrollView->innerContainer().childByTag(kRowTag + page - 1));
    if (row) row->setCellData(achievements.getLevelSystemWithType(page), page - 1);
  }
}

void GuanQiaChengJiu::removeLayer() {
  // mapUnder can come back empty, and then there are no badges to count again.
  if (MapHooks* map = mapUnder(*this)) map->reflashTishi();
  closeButton->setTouchEnabled(false);
  close();
}

// The observers hold a bare pointer to the screen, so they must be gone before it is. The
// destructor's removeAll covers a screen that is destroyed without this call.
void GuanQiaChengJiu::onExit() {
  auto& notices = engine::NotificationCenter::instance();
  notices.remove(this, kOpenItem);
  notices.remove(this, kCloseItem);
  notices.remove(this, kReflashChengjiuCell);
  BaseLayer::onExit();
}

}  // namespace quintaro
