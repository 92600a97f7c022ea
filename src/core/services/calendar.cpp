/*
 * Turns the engine clock's local time into day numbers and dates, and decides from stored day
 * numbers whether a daily claim or video is available.
 */
#include "core/services/calendar.h"

#include "engine/base/clock.h"

namespace quintaro::calendar {

int today() {
  return engine::clock::localTime().tm_yday;
}

bool DayGate::isOpen() const {
  // A claim on February 1 (day 31) stores 32; the next day compares 32 with 33 and the gate is
  // open.
  return claimedDay.get() != today() + 1;
}

void DayGate::claim() const {
  claimedDay.set(today() + 1);
}

bool DailyLimit::isReady() const {
  int now = today();
  if (day.get() == now) return count.get() < limit;
  // The method is const yet writes to the store: the new day and a zero count.
  day.set(now);
  count.set(0);
  return true;
}

LocalStamp LocalStamp::at(int64_t micros) {
  std::tm local = engine::clock::localTime(micros);
  // `std::tm` counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

LocalStamp LocalStamp::now() {
  return at(engine::clock::nowMicros());
}

bool isLeapYear(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

}  // namespace quintaro::calendar
