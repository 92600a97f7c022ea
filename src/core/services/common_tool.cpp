/*
 * Gathers small services that many screens share: clock readings, daily availability checks,
 * button feedback, curved flight paths, the level tables, shop deals and goods texts. Most methods
 * pass straight on to the module that does the work. The loaded level tables are the main state
 * kept here, and `readXmlFile` has to run before their root pointers are used.
 */
#include "core/services/common_tool.h"

#include <cmath>

#include "core/services/day_keys.h"
#include "core/services/sound.h"
#include "engine/actions/composite.h"
#include "engine/actions/interval.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/plist.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace quintaro {
namespace {

constexpr float kPressScale = 1.2f;
constexpr float kPressGrowSeconds = 0.05f;
constexpr float kPressShrinkSeconds = 0.09f;
constexpr float kReleasePauseSeconds = 0.1f;

/// How far the bend may sit to either side of the midpoint, and the figure whose square root gives
/// its height. The small figure keeps the bend within about 47 points.
constexpr float kBendSpread = 50;
constexpr float kBendSquare = 250;

constexpr std::string_view kGoodsTexts = "zn.plist";

// The text file is read again on each call. An `AssetError` is logged and gives an empty string,
// so a caller gets no exception from it.
std::string goodsText(std::string_view prefix, int goodsId) {
  try {
    engine::Value texts = engine::plist::read(kGoodsTexts);
    const std::string key = std::string(prefix) + std::to_string(goodsId);
    // Refers into `texts`, which ends with this block; the text is returned by value for that
    // reason.
    const engine::Value& text = texts[key];
    if (!text.isString()) engine::log::error("{}: no text '{}'", kGoodsTexts, key);
    return text.asString();
  } catch (const engine::AssetError& e) {
    engine::log::error("{}", e.what());
    return {};
  }
}

}  // namespace

CommonTool* CommonTool::getInstance() {
  static auto* instance = new CommonTool;
  return instance;
}

std::tm CommonTool::getcurrTime() {
  return engine::clock::localTime();
}

int64_t CommonTool::getTime_t() {
  return engine::clock::nowSeconds();
}

// -1 answers for a key that holds no moment. Otherwise the result is in seconds: a moment of 100
// read at 160 gives 60.
int CommonTool::getTimeDisparity(const StoredMoment& key) {
  std::optional<int64_t> then = key.get();
  if (!then) return -1;
  return static_cast<int>(getTime_t() - *then);
}

bool CommonTool::isDailyReady() {
  return keys::kSevenDaySignIn.isOpen();
}
bool CommonTool::isDaily30Ready() {
  return keys::kThirtyDaySignIn.isOpen();
}
bool CommonTool::isDayLoginReady() {
  return keys::kDayLogin.isOpen();
}
// Unlike the sign-in checks above, the video checks can write: the first one on a new day restarts
// that video's count.
bool CommonTool::isVideoReady() {
  return keys::kDiamondVideo.isReady();
}
bool CommonTool::isLifeVideoReady() {
  return keys::kLifeVideo.isReady();
}
bool CommonTool::isStepVideoReady() {
  return keys::kStepVideo.isReady();
}

void CommonTool::buttonPress() {
  playSound("Sounds/press.wav");
}

void CommonTool::buttonUp() {
  playSound("Sounds/buttonUp.mp3");
}

engine::Ref<engine::FiniteAction> CommonTool::ButtonTouchBeginAction() {
  // Runs when the action is built, not when it is played, and may be left unset.
  if (resetIdleHints) resetIdleHints();
  // The factors are relative and cancel out (1.2 × 1 / 1.2 = 1), so a button of any scale ends at
  // the size it started with after 0.14 seconds.
  return engine::sequence(engine::scaleBy(kPressGrowSeconds, kPressScale),
                          engine::scaleBy(kPressShrinkSeconds, 1 / kPressScale));
}

engine::Ref<engine::FiniteAction> CommonTool::ButtonTouchEndAction() {
  // A move by nothing serves as a pause of 0.1 seconds.
  return engine::moveBy(kReleasePauseSeconds, {0, 0});
}

engine::BezierConfig CommonTool::getBezierWay(engine::Vec2 from, engine::Vec2 to) {
  engine::Vec2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
  float x = engine::random::real(mid.x - kBendSpread, mid.x + kBendSpread);
  float dx = x - mid.x;
  // `abs` is needed because `dx` beyond about 15.8 makes the difference negative, and its root
  // would be NaN. With `dx` = 10 the height is √150, about 12.2; with 50 it is √2250, about 47.4.
  float height = std::sqrt(std::abs(kBendSquare - dx * dx));
  float y = engine::random::integer(0, 1) == 1 ? mid.y + height : mid.y - height;
  // Both control points coincide, so the curve leans towards the bend without passing through it.
  // `from` shapes the bend but is not part of the result.
  return {.control1 = {x, y}, .control2 = {x, y}, .end = to};
}

void CommonTool::readXmlFile() {
  // The root elements belong to their documents, which is why the documents are kept in members.
  // Loading again replaces them, so root pointers copied elsewhere must be fetched anew.
  levelTable_ = levels::load(levels::kLevelTableFile);
  levelTableRoot = levelTable_->RootElement();
  // Needs the root taken on the line before.
  levelGameTypes = levels::goalTypes(levelTableRoot);
  levelSpecial_ = levels::load(levels::kCellExtrasFile);
  levelSpecialRoot = levelSpecial_->RootElement();
}

void CommonTool::setPropsZuanAndCoin() {
  drawDeals();
}

std::array<ShopGoods, kDealSlots.size()> CommonTool::getPropZuanAnCoin() {
  return currentDeals();
}

std::string CommonTool::goodsNameByKey(int goodsId) {
  // Goods 7 is looked up as `GoodsId_7`.
  return goodsText("GoodsId_", goodsId);
}

std::string CommonTool::goodsInformByKey(int goodsId) {
  return goodsText("InformGoodsId_", goodsId);
}

}  // namespace quintaro
