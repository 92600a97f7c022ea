/*
 * Turns a reward type into its grant and picture through one table, kRewards, indexed by the
 * type's number. grantReward changes a stored counter or the life system first, then posts the
 * row's notification if there is one. The picture functions read the same row, while the count
 * text depends on the type and count alone.
 */
#include "core/ui/reward_types.h"

#include <fmt/format.h>

#include <array>

#include "core/services/life_system.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/notifications.h"

namespace quintaro {
namespace {

enum class Grant { Counter, Lives, LivesTime, Lives30Min };
enum class Look { File, Frame };

/// One row of the reward table: how it is granted, what is posted, and how it looks.
struct RewardRow {
  Grant grant;
  StoredInt counter;
  std::string_view notification;
  Look look;
  std::string_view picture;
  float pictureScale;
};

// Fills the counter column of rows granted through LifeSystem; grantReward reads the counter only
// for Grant::Counter.
constexpr StoredInt kNoCounter{"", 0};

// Row order must follow REWARD_TYPE, since row() indexes by its value: REWARD_LIFE is 4 and finds
// the fifth row, Grant::Lives. An empty notification means that nothing is posted.
constexpr std::array<RewardRow, 12> kRewards{{
    {Grant::Counter, kCoinBalance, kCoinReward, Look::File, "CSBs/LevelButtons/coin.png", 0.5f},
    {Grant::Counter, kPropColor, kColorReward, Look::File, "colorBall.png", 1},
    {Grant::Counter, kPropVine, kVineReward, Look::File, "Vine.png", 1},
    {Grant::Counter, kPropBomb, kBombReward, Look::File, "Bomb.png", 1},
    {Grant::Lives, kNoCounter, {}, Look::File, "CSBs/LevelButtons/heart.png", 1},
    {Grant::LivesTime, kNoCounter, {}, Look::Frame, "heartU.png", 1},
    {Grant::Lives30Min, kNoCounter, {}, Look::Frame, "spinHeart30min.png", 1},
    {Grant::Counter, kDiamondBalance, kCoinReward, Look::File, "CSBs/Shangdian/zuanshi.png", 1},
    {Grant::Counter, kPropBombOut, kBombReward, Look::Frame, "zha.png", 1},
    {Grant::Counter, kPropTenBalls, kBombReward, Look::Frame, "jia10.png", 1},
    {Grant::Counter, kProp3BallChange, kBombReward, Look::Frame, "sanqiu.png", 1},
    {Grant::Counter, kPropColorOut, {}, Look::File, "colorBall.png", 1},
}};

/// The sheets of the frames above: the level's icons and the win popup's own.
constexpr std::array<std::string_view, 2> kRewardSheets{"GameUI.plist", "CSBs/Win/WinUI.plist"};

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// A type outside 0 to 11 makes at() throw std::out_of_range; a negative one becomes a huge index
// in the cast and throws as well.
const RewardRow& row(int type) {
  return kRewards.at(static_cast<size_t>(type));
}

}  // namespace

void grantReward(GetReward reward) {
  const RewardRow& r = row(reward.type);
  switch (r.grant) {
    case Grant::Counter:
      r.counter.add(reward.count);
      break;
    case Grant::Lives:
      LifeSystem::getInstance()->addLife(reward.count);
      break;
    case Grant::LivesTime:
      LifeSystem::getInstance()->addTimes(reward.count);
      break;
    case Grant::Lives30Min:
      LifeSystem::getInstance()->set30Min();
      break;
  }
  // Posted after the grant, so that an observer reading the balance finds the new amount.
  if (!r.notification.empty()) engine::NotificationCenter::instance().post(r.notification);
}

void loadRewardSheets() {
  engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
  for (std::string_view sheet : kRewardSheets)
    if (!cache.hasSheet(sheet)) cache.addSpriteFrames(sheet);
}

engine::Ref<engine::Sprite> rewardPicture(int type) {
  const RewardRow& r = row(type);
  engine::Ref<engine::Sprite> picture;
  if (r.look == Look::File) {
    picture = engine::Sprite::create(r.picture);
  } else {
    // A frame is looked up by name in the cache, so its sheet has to be loaded first; later calls
    // skip sheets already there.
    loadRewardSheets();
    picture = engine::Sprite::createWithFrameName(r.picture);
  }
  picture->setScale(r.pictureScale);
  return picture;
}

float rewardPictureScale(int type) {
  return row(type).pictureScale;
}

std::string rewardCountText(GetReward reward) {
  if (reward.type == REWARD_LIFE_30MIN) return " ";
  if (reward.type != REWARD_LIFE_TIME) return fmt::format("{}", reward.count);
  int seconds = reward.count;
  // Under an hour the text is minutes and seconds, so 90 gives " 1:30"; from 3600 on the hours
  // lead, so 3725 gives " 1:02:05".
  if (seconds < kSecondsPerHour)
    return fmt::format("{:2d}:{:02d}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
  return fmt::format("{:2d}:{:02d}:{:02d}", seconds / kSecondsPerHour,
                     seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

engine::Ref<engine::Label> rewardCountLabel(GetReward reward) {
  return engine::Label::createWithBitmapFont(kRewardFont, rewardCountText(reward));
}

}  // namespace quintaro
