#pragma once

#include "core/services/calendar.h"
#include "core/services/stored_key.h"

/// The once-a-day gates and the per-day video limits.
namespace quintaro::keys {

/// Day + 1 of the last seven-day sign-in claim.
inline constexpr StoredInt kLastDailyDay{"LastDailyDay", 0};
/// Day + 1 of the last thirty-day sign-in claim.
inline constexpr StoredInt kLast30DailyDay{"Last30DailyDay", 0};
/// Day + 1 of the last first-start-of-the-day bookkeeping of the title screen.
inline constexpr StoredInt kLastDayLoginDay{"LastDayLoginDay", 0};

inline constexpr calendar::DayGate kSevenDaySignIn{kLastDailyDay};
inline constexpr calendar::DayGate kThirtyDaySignIn{kLast30DailyDay};
inline constexpr calendar::DayGate kDayLogin{kLastDayLoginDay};

inline constexpr int kVideosPerDay = 3;

/// The shop's diamond video.
inline constexpr calendar::DailyLimit kDiamondVideo{{"LastVideoDay", 0}, {"watchTimes", 0}, kVideosPerDay};
/// The lives shop's video.
inline constexpr calendar::DailyLimit kLifeVideo{{"LastLifeVideoDay", 0}, {"lifeTimes", 0}, kVideosPerDay};
/// The extra-shots video of the in-level purchase popup.
inline constexpr calendar::DailyLimit kStepVideo{
    {"LastStepVideoDay", 0}, {"stepVideoTimes", 0}, kVideosPerDay};

/// The wall clock of the first play, written by the title screen.
inline constexpr StoredMoment kFirstPlayTime{"first_play_time"};

}  // namespace quintaro::keys
