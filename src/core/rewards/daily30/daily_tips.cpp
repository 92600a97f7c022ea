/*
 * Builds the tooltip as one stretched panel that holds a line about the days left and, above it, a
 * row with an icon and a count for each reward. The factory returns null when the init method
 * fails. The init method first stores the rewards and the days in the members, then sizes and
 * fills the panel from those members.
 */
#include "core/rewards/daily30/daily_tips.h"

#include <fmt/format.h>

#include <utility>

#include "engine/render/label.h"
#include "engine/render/nine_slice.h"
#include "engine/render/sprite.h"

namespace quintaro {
namespace {

constexpr std::string_view kPanel = "BG/DailyWind.png";
constexpr engine::CapInsets kPanelInsets{20, 20, 20, 20};
constexpr float kWidth = 300;
constexpr float kRowHeight = 100;
constexpr float kFirstRow = 200;
constexpr float kIconX = 100;
constexpr float kCountX = 200;
constexpr engine::Vec2 kDaysAt{150, 100};
constexpr std::string_view kFont = "fonts/COCON.OTF";
constexpr float kFontSize = 28;
constexpr engine::Color3B kInk{126, 75, 77};

engine::Ref<engine::Label> words(std::string_view text) {
  auto label = engine::Label::createWithFontFile(kFont, text, kFontSize, {}, engine::TextAlign::Center);
  label->setColor(kInk);
  return label;
}

}  // namespace

engine::Ref<DailyTips> DailyTips::createWithRewardType(RewardBundle rewards, int daysLeft) {
  auto tip = engine::make<DailyTips>();
  if (!tip->initWithRewardType(std::move(rewards), daysLeft)) return nullptr;
  return tip;
}

// The bundle is moved into the member first, so everything below must read `rewards`, as `given`
// no longer holds it.
bool DailyTips::initWithRewardType(RewardBundle given, int left) {
  rewards = std::move(given);
  daysLeft = left;
  // The sheets are loaded before the loop below asks for the reward pictures.
  loadRewardSheets();

  auto rows = static_cast<float>(rewards.size());
  auto panel = engine::NineSlice::create(kPanel, kPanelInsets);
  // The height follows the number of rows: three rewards give 3 * 100 + 200 = 500, with rows at y
  // 200, 300 and 400. The 200 at the bottom leaves room for the days text at y 100.
  panel->setContentSize({kWidth, rows * kRowHeight + kFirstRow});
  panel->setAnchor({0.5f, 0});
  addChild(panel);

  daysLabel = words(fmt::format("You can get it\n after {} days", daysLeft));
  daysLabel->setPosition(kDaysAt);
  // At 0 the text still shows; only a negative value hides it.
  daysLabel->setVisible(daysLeft >= 0);
  panel->addChild(daysLabel);

  for (size_t k = 0; k < rewards.size(); ++k) {
    float y = kFirstRow + kRowHeight * static_cast<float>(k);
    auto icon = rewardPicture(rewards[k].type);
    icon->setPosition(kIconX, y);
    panel->addChild(icon);
    auto count = words(fmt::format("x{}", rewards[k].count));
    count->setPosition(kCountX, y);
    panel->addChild(count);
  }
  return true;
}

}  // namespace quintaro
