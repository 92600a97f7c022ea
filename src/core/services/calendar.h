#pragma once

#include <cstdint>

#include "core/services/stored_key.h"

/// The local calendar as the game counts it, read through `engine::clock` so that a test or the
/// driver can set the date.
namespace quintaro::calendar {

/// The local day of the year of the wall clock: 0 for January 1, up to 365 in a leap year.
int today();

/// A once-a-day claim (a sign-in reward, the first start of a day). Its key holds the day of the
/// claim plus one, so that 0 means never claimed; the gate is open on any other day, across a year's
/// end too.
struct DayGate {
  StoredInt claimedDay;

  bool isOpen() const;
  void claim() const;
};

/// A rewarded video that may be watched `limit` times a day. `count` is raised by the screen that
/// grants the reward; the first check of a new day starts the count again.
struct DailyLimit {
  StoredInt day;
  StoredInt count;
  int limit = 0;

  bool isReady() const;
};

/// A local date and time, month 1 to 12 and day of the month 1 to 31.
struct LocalStamp {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static LocalStamp at(int64_t micros);
  static LocalStamp now();
  bool operator==(const LocalStamp&) const = default;
};

bool isLeapYear(int year);

}  // namespace quintaro::calendar
