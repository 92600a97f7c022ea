/*
 * Moves one life clock by two routes: tick counts each second of play, and timeAndTime passes the
 * gap since the stored date to catchUp. The points are kept only in the store, where tick, addLife
 * and the catch-up read and write them. The clock's own fields live in memory; tick changes them
 * without storing them, and setEndTime writes them together with the date. Deals are drawn when
 * either route finishes the shop period.
 */
#include "core/services/life_system.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/services/life_keys.h"
#include "core/services/shop_deals.h"
#include "core/services/stored_key.h"
#include "engine/base/log.h"

namespace quintaro {
namespace {

constexpr float kTickSeconds = 1;
constexpr int kHalfHourSeconds = 30 * 60;
constexpr int kMillisPerSecond = 1000;

calendar::LocalStamp savedStamp(const calendar::LocalStamp& now) {
  return {keys::kSavedYear.get(now.year),     keys::kSavedMonth.get(now.month),
          keys::kSavedDay.get(now.day),       keys::kSavedHour.get(now.hour),
          keys::kSavedMinute.get(now.minute), keys::kSavedSecond.get(now.second)};
}

}  // namespace

LifeSystem* LifeSystem::_instance = nullptr;

LifeSystem* LifeSystem::getInstance() {
  if (!_instance) {
    _instance = new LifeSystem;
    // Runs before the ticker exists, so the time away is settled before the first second of play
    // is counted.
    _instance->timeAndTime();
    _instance->ticker_ = std::make_unique<FrameTicker>(kTickSeconds, 0, [] { _instance->tick(); });
    keys::kLife.set(keys::kLife.get(keys::kMaxLife.get()));
  }
  return _instance;
}

LifeSystem::LifeSystem() {
  regenSeconds = keys::kRegenSeconds.get();
  shopSeconds = keys::kShopSeconds.get();
  normalRegen = keys::kNormalRegen.get();
  unlimitedSeconds = keys::kUnlimitedSeconds.get();
  lifeCap = keys::kMaxLife.get();
  if (keys::kFirstPlayGame.get()) {
    keys::kMaxLife.set(kDefaultLifeCap);
    keys::kFirstPlayGame.set(false);
    // A first run sees no time away, so the catch-up that follows would not draw any deals.
    drawDeals();
  }
}

int LifeSystem::getLife() const {
  return keys::kLife.get();
}

void LifeSystem::addLife(int n) {
  // Paying more than is held leaves 0: 2 points with n = -5 give 0, not -3.
  keys::kLife.set(std::max(0, saturatingAdd(getLife(), n)));
}

void LifeSystem::set30Min() {
  normalRegen = false;
  unlimitedSeconds = kHalfHourSeconds;
  regenSeconds = 0;
  // The whole clock at once: with only the period stored, a crash would charge the play time since
  // the last save to the new period.
  setEndTime();
}

void LifeSystem::addTimes(int seconds) {
  if (normalRegen) {
    unlimitedSeconds = seconds;
    // The field now counts time elapsed in the period, so seconds gathered towards the next point
    // must not carry over.
    regenSeconds = 0;
  } else {
    // The elapsed time stays as it is: 600 seconds into a period of 1800, adding 900 makes the
    // length 2700 and leaves 2100.
    unlimitedSeconds += seconds;
  }
  normalRegen = false;
  setEndTime();
}

void LifeSystem::setMaxLife(int n) {
  lifeCap = n;
  keys::kMaxLife.set(n);
}

void LifeSystem::timeAndTime() {
  calendar::LocalStamp now = calendar::LocalStamp::now();
  // Moves this object's clock fields in place, but only returns the points, which are stored on
  // the next line. The saved date has to be read before setEndTime replaces it.
  CatchUp caught = catchUp(*this, getLife(), keys::kMaxLife.get(), savedStamp(now), now);
  keys::kLife.set(caught.life);
  if (caught.dealsDue) drawDeals();
  // Moves the saved date up to the present, so that the next call does not count the same gap
  // again.
  setEndTime();
  engine::log::detail("--------------{}-{}-{}-{}-{}-{}", now.year, now.month, now.day, now.hour, now.minute,
                      now.second);
}

void LifeSystem::setEndTime() {
  calendar::LocalStamp now = calendar::LocalStamp::now();
  keys::kSavedYear.set(now.year);
  keys::kSavedMonth.set(now.month);
  keys::kSavedDay.set(now.day);
  keys::kSavedHour.set(now.hour);
  keys::kSavedMinute.set(now.minute);
  keys::kSavedSecond.set(now.second);
  keys::kRegenSeconds.set(regenSeconds);
  keys::kShopSeconds.set(shopSeconds);
  keys::kNormalRegen.set(normalRegen);
  keys::kUnlimitedSeconds.set(unlimitedSeconds);
}

void LifeSystem::setTimeShopNow() {
  shopSeconds = 0;
}

void LifeSystem::tick() {
  if (normalRegen) {
    int life = getLife();
    if (life < lifeCap) {
      if (++regenSeconds >= secondsPerLife) {
        regenSeconds = 0;
        life = std::max(0, life + 1);
        keys::kLife.set(life);
      }
      // Reaches 0 with the point that fills the cap.
      // Counted wide, since a save may hold a cap or a count far from the usual.
      int64_t missing = int64_t{lifeCap} - std::max(life, 0);
      // With a cap of 30, 27 points and 20 seconds counted, 3 points are missing: (60 * 3 - 20) *
      // 1000 = 160000 ms.
      int64_t millis = (secondsPerLife * missing - regenSeconds) * kMillisPerSecond;
      keys::kPushTime.set(static_cast<int>(std::min<int64_t>(millis, std::numeric_limits<int>::max())));
    } else {
      // At or above the cap no partial minute is kept, so the first point after dropping below it
      // takes the full time.
      regenSeconds = 0;
      keys::kPushTime.set(0);
    }
  } else {
    if (++regenSeconds >= unlimitedSeconds) {
      normalRegen = true;
      regenSeconds = 0;
    }
    keys::kPushTime.set(0);
  }
  if (++shopSeconds >= shopRefreshSeconds) {
    // The period ran out during play: the deals change now, not at the next catch-up.
    shopSeconds = 0;
    drawDeals();
  }
}

}  // namespace quintaro
