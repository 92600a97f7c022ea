#pragma once

#include "core/services/frame_ticker.h"
#include "core/services/stored_key.h"

namespace quintaro {

/// How long the lives shop and the shop wait between two of their videos.
inline constexpr int kVideoCooldownSeconds = 180;

namespace keys {
/// Seconds since the last slot-machine spin; a free spin is due at the default.
inline constexpr StoredInt kSpinSeconds{"Spin_Times", 1200};
/// Seconds since the lives shop last asked for its video; it may ask again at the default.
inline constexpr StoredInt kLifeVideoCooldown{"lifeCDTime", kVideoCooldownSeconds};
/// Seconds since the shop's diamond video was last rewarded; offered again at the default.
inline constexpr StoredInt kDiamondVideoCooldown{"diamonCDTime", kVideoCooldownSeconds};
}  // namespace keys

/// Three stored counters of play time that the slot machine, the lives shop and the shop use as
/// cool-downs. They grow by one every tick and are stored at each, so the store always holds them;
/// they stand still in the background. The operations are valid between `start` and `stop`, which the
/// application calls at launch and when it ends.
class GlobalSchedule {
 public:
  /// Loads the counters and ticks every `interval` seconds after `delay`.
  static void start(float interval, float delay);
  static void stop();

  static int getPlayTimes();
  /// "CD" is cool-down; "diamon" the diamond video.
  static int getlifeCDTime();
  static int getdiamonCDTime();
  /// Sets the spin counter, as when the slot machine's first spin is made free.
  static void setPlayTimes(int seconds);
  /// Start the spin, lives-video and diamond-video counters again from 0.
  static void reset();
  static void resetlife();
  static void resetdiamon();

 private:
  GlobalSchedule(float interval, float delay);
  void tick();

  /// Held by a plain pointer: a running instance must not outlive the director at exit.
  static GlobalSchedule* m_pSchedule;

  int spinSeconds = 0;
  int lifeVideoCooldown = 0;
  int diamondVideoCooldown = 0;
  FrameTicker ticker_;
};

}  // namespace quintaro
