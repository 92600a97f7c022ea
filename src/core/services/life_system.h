#pragma once

#include <memory>

#include "core/services/frame_ticker.h"
#include "core/services/life_clock.h"

namespace quintaro {

/// The life points: one comes back every minute below the cap, an unlimited-life period stops the
/// count, and the time spent away is caught up from the wall clock at launch and on every return
/// from the background. The same clock draws the shop's deals again every eight hours. It ticks once
/// a second on the frame loop, in every scene, and stands still in the background.
///
/// The fields of `LifeClock` are public for the screens' countdowns; game code changes them only
/// through the operations below.
class LifeSystem : public LifeClock {
 public:
  /// The first call loads the clock, catches up and starts the tick; the instance lives to the end
  /// of the process.
  static LifeSystem* getInstance();

  int getLife() const;
  /// Adds `n` points (negative to pay); never below 0, and with no upper limit.
  void addLife(int n);
  /// Starts (or restarts) an unlimited period of 30 minutes.
  void set30Min();
  /// Adds `seconds` of unlimited lives: a new period when none runs, else a longer one.
  void addTimes(int seconds);
  void setMaxLife(int n);
  /// Catches up the time since the last save, then saves.
  void timeAndTime();
  /// Saves the present date and time with the whole clock.
  void setEndTime();
  /// Restarts the deal period, after the shop's paid refresh.
  void setTimeShopNow();

 private:
  LifeSystem();
  void tick();

  static LifeSystem* _instance;
  std::unique_ptr<FrameTicker> ticker_;
};

}  // namespace quintaro
