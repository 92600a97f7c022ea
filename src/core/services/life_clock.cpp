#include "core/services/life_clock.h"

#include <algorithm>
#include <cstdint>

namespace quintaro {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kDecember = 12;
constexpr int kFebruary = 2;

int lastDayOf(int month, int year) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case kFebruary:
      return calendar::isLeapYear(year) ? 29 : 28;
    default:
      return 31;
  }
}

/// Whole days between the two dates as the clock counts them; 2 stands for "cannot tell".
int dayGap(const calendar::LocalStamp& saved, const calendar::LocalStamp& now) {
  constexpr int kUnknown = 2;
  if (saved.year == now.year) {
    if (saved.month == now.month) return now.day - saved.day;
    // A later month of the same year cannot follow December: the clock was set back.
    if (saved.month == kDecember) return 0;
    // February's last day is that of the present year, as both dates share it.
    bool nextDay = saved.day == lastDayOf(saved.month, now.year) && now.day == 1;
    return nextDay ? 1 : kUnknown;
  }
  if (saved.month == now.month) return kUnknown;
  bool newYearsDay = now.year - saved.year == 1 && saved.month == kDecember && saved.day == 31 &&
                     now.month == 1 && now.day == 1;
  return newYearsDay ? 1 : kUnknown;
}

int livesAfter(int life, int64_t due, const LifeClock& clock, int fullLives) {
  if (life + due < clock.lifeCap) return static_cast<int>(std::max<int64_t>(0, life + due));
  if (life < clock.lifeCap) return fullLives;
  return life;
}

}  // namespace

std::optional<int> secondsAway(const calendar::LocalStamp& saved, const calendar::LocalStamp& now) {
  int days = dayGap(saved, now);
  if (days == 2 || days < 0) return std::nullopt;
  int seconds = days * kSecondsPerDay + (now.hour - saved.hour) * 3600 + (now.minute - saved.minute) * 60 +
                (now.second - saved.second);
  if (seconds < 0) return std::nullopt;
  return seconds;
}

CatchUp catchUp(LifeClock& clock, int life, int fullLives, const calendar::LocalStamp& saved,
                const calendar::LocalStamp& now) {
  std::optional<int> away = secondsAway(saved, now);
  if (!away) {
    clock.regenSeconds = 0;
    clock.shopSeconds = 0;
    clock.normalRegen = true;
    return {.life = std::max(life, fullLives), .dealsDue = true, .reset = true};
  }
  // Counted wide: a save may hold counters anywhere in an int.
  int64_t seconds = *away;
  int64_t counted = clock.regenSeconds + seconds;
  int64_t due = 0;
  if (clock.normalRegen) {
    due = counted / clock.secondsPerLife;
    clock.regenSeconds = static_cast<int>(counted % clock.secondsPerLife);
  } else if (counted < clock.unlimitedSeconds) {
    clock.regenSeconds = static_cast<int>(counted);
  } else {
    // The period ended while away; what is left of the time regenerates.
    clock.normalRegen = true;
    int64_t rest = counted - clock.unlimitedSeconds;
    due = rest / clock.secondsPerLife;
    clock.regenSeconds = static_cast<int>(rest % clock.secondsPerLife);
  }
  CatchUp result{.life = livesAfter(life, due, clock, fullLives)};
  if (clock.shopSeconds + seconds < clock.shopRefreshSeconds) {
    clock.shopSeconds = static_cast<int>(clock.shopSeconds + seconds);  // below the refresh, so an int
  } else {
    clock.shopSeconds = 0;
    result.dealsDue = true;
  }
  return result;
}

}  // namespace quintaro
