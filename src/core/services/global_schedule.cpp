#include "core/services/global_schedule.h"

namespace quintaro {

GlobalSchedule* GlobalSchedule::m_pSchedule = nullptr;

GlobalSchedule::GlobalSchedule(float interval, float delay)
    : spinSeconds(keys::kSpinSeconds.get()),
      lifeVideoCooldown(keys::kLifeVideoCooldown.get()),
      diamondVideoCooldown(keys::kDiamondVideoCooldown.get()),
      ticker_(interval, delay, [this] { tick(); }) {}

void GlobalSchedule::start(float interval, float delay) {
  stop();
  m_pSchedule = new GlobalSchedule(interval, delay);
}

void GlobalSchedule::stop() {
  delete m_pSchedule;
  m_pSchedule = nullptr;
}

void GlobalSchedule::tick() {
  keys::kSpinSeconds.set(++spinSeconds);
  keys::kLifeVideoCooldown.set(++lifeVideoCooldown);
  keys::kDiamondVideoCooldown.set(++diamondVideoCooldown);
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
