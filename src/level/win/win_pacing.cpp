/*
 * Chooses an interval from the player's highest level, then asks for an interstitial whenever the
 * number of earlier wins is a multiple of it.
 */
#include "level/win/win_pacing.h"

namespace quintaro {
namespace {

constexpr int kFirstPacedLevel = 6;
constexpr int kFirstLateLevel = 31;

}  // namespace

int interstitialInterval(int highestLevel, int interval6, int interval30) {
  if (highestLevel >= kFirstLateLevel) return interval30;
  if (highestLevel >= kFirstPacedLevel) return interval6;
  return 0;
}

bool interstitialDue(int highestLevel, int earlierWins, int interval6, int interval30) {
  int interval = interstitialInterval(highestLevel, interval6, interval30);
  // The lower bound is tested first, so an interval of 0 never reaches the division; with interval
  // 2, earlier wins of 0, 2 and 4 are due.
  return interval >= 1 && earlierWins % interval == 0;
}

}  // namespace quintaro
