#pragma once

#include <optional>

#include "core/services/calendar.h"

/// The arithmetic of the life points and the shop's deal period, apart from any timer or store, so
/// that the time spent away can be worked out for any pair of dates.
namespace quintaro {

inline constexpr int kSecondsPerLife = 60;
/// The shop's deals are drawn again after eight hours of counted time.
inline constexpr int kShopRefreshSeconds = 8 * 60 * 60;
inline constexpr int kDefaultLifeCap = 30;

/// The state of the life clock. The screens read it for their countdowns: the next point comes in
/// `secondsPerLife - regenSeconds`, an unlimited period has `unlimitedSeconds - regenSeconds` left,
/// new deals come in `shopRefreshSeconds - shopSeconds` (all in seconds).
struct LifeClock {
  /// Regeneration stops at this many points.
  int lifeCap = kDefaultLifeCap;
  /// True while points regenerate; false during an unlimited-life period.
  bool normalRegen = true;
  /// While regenerating, the seconds counted towards the next point (0 to 59); during an unlimited
  /// period, the seconds elapsed in it.
  int regenSeconds = 0;
  int secondsPerLife = kSecondsPerLife;
  /// Length of the current (or last) unlimited period, in seconds.
  int unlimitedSeconds = 0;
  int shopRefreshSeconds = kShopRefreshSeconds;
  /// Seconds counted towards the next draw of the shop's deals.
  int shopSeconds = 0;
};

/// The seconds from `saved` to `now` that the life clock may catch up, or nothing when it must start
/// afresh instead. Only gaps it can be sure of are counted: the same day, the next day (across the
/// end of a month or a year too) and three days or more within one month. A gap of two days, any
/// other change of month or year, and a clock that went back reset it.
std::optional<int> secondsAway(const calendar::LocalStamp& saved, const calendar::LocalStamp& now);

/// What a catch-up did beside moving the clock.
struct CatchUp {
  int life = 0;
  /// The deal period ran out (or the clock reset): the shop's deals are drawn again.
  bool dealsDue = false;
  bool reset = false;
};

/// Moves `clock` over the time between `saved` and `now` and works out the points. Lives due below
/// the cap are added; reaching the cap fills the points to `fullLives`. Points above the cap are
/// never taken away, by a reset neither.
CatchUp catchUp(LifeClock& clock, int life, int fullLives, const calendar::LocalStamp& saved,
                const calendar::LocalStamp& now);

}  // namespace quintaro
