/*
 * Counts seconds of play in three integers that one ticker raises together and writes to the store
 * on every tick. The getters read the live field while an instance exists and the stored value
 * otherwise. The setters write the store first and then the live field, if there is one.
 */
#include "core/services/global_schedule.h"

#include <utility>

namespace quintaro {

GlobalSchedule* GlobalSchedule::m_pSchedule = nullptr;

// The ticker is the last member, so the counters are loaded before it can call tick, and it is
// destroyed before they are.
GlobalSchedule::GlobalSchedule(float interval, float delay)
    : spinSeconds(keys::kSpinSeconds.get()),
      lifeVideoCooldown(keys::kLifeVideoCooldown.get()),
      diamondVideoCooldown(keys::kDiamondVideoCooldown.get()),
      ticker_(interval, delay, [this] { tick(); }) {}

void GlobalSchedule::start(float interval, float delay) {
  // Ends a running instance first, so that two tickers never count at once. The new instance picks
  // the counts up from the store.
  stop();
  m_pSchedule = new GlobalSchedule(interval, delay);
}

void GlobalSchedule::stop() {
  delete m_pSchedule;
  m_pSchedule = nullptr;
}

void GlobalSchedule::tick() {
  // A save may hold a counter at the top of an int; it stays there.
  for (auto [counter, key] : {std::pair{&spinSeconds, keys::kSpinSeconds},
                              {&lifeVideoCooldown, keys::kLifeVideoCooldown},
                              {&diamondVideoCooldown, keys::kDiamondVideoCooldown}}) {
    *counter = saturatingAdd(*counter, 1);
    key.set(*counter);
  }
}

// Before `start` and after `stop` the stored counts stand in, so that a screen never finds nothing.
int GlobalSchedule::getPlayTimes() {
  return m_pSchedule ? m_pSchedule->spinSeconds : keys::kSpinSeconds.get();
}
int GlobalSchedule::getlifeCDTime() {
  return m_pSchedule ? m_pSchedule->lifeVideoCooldown : keys::kLifeVideoCooldown.get();
}
int GlobalSchedule::getdiamonCDTime() {
  return m_pSchedule ? m_pSchedule->diamondVideoCooldown : keys::kDiamondVideoCooldown.get();
}

void GlobalSchedule::setPlayTimes(int seconds) {
  keys::kSpinSeconds.set(seconds);
  // Without this the next tick would store the old count plus one over the new value.
  if (m_pSchedule) m_pSchedule->spinSeconds = seconds;
}
void GlobalSchedule::reset() {
  setPlayTimes(0);
}
void GlobalSchedule::resetlife() {
  keys::kLifeVideoCooldown.set(0);
  if (m_pSchedule) m_pSchedule->lifeVideoCooldown = keys::kLifeVideoCooldown.get();
}
void GlobalSchedule::resetdiamon() {
  keys::kDiamondVideoCooldown.set(0);
  if (m_pSchedule) m_pSchedule->diamondVideoCooldown = keys::kDiamondVideoCooldown.get();
}

}  // namespace quintaro
