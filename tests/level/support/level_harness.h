#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/hex_geometry.h"
#include "engine/base/geometry.h"
#include "support/scratch_folder.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace quintaro {
class BubbleClear;
}

namespace quintaro::testing {

/// A small level as a test writes it: the rows of cell codes top first, as the level table holds
/// them (a short row leaves the rest empty), and what else the level's tables say of it.
struct LevelSpec {
  struct Extra {
    int row = 0;
    int col = 0;
    std::string type{};  // "cloud", "nail", "ice", "lock", "double3", ...
  };

  // Every member has an initializer, so that a test may name only the ones it sets.
  std::vector<std::string> rows{};
  std::vector<Extra> extras{};
  int gameType = 1;  // 1 free the birds, 2 collect water
  int shots = 30;
  /// The first balls of the queue, the first first; random colours follow.
  std::string scriptedBalls{};
  std::array<int, 3> starScores{100, 300, 500};
  int level = 1;
  /// The level's tutorial card and the first-time spotlight show as on a fresh installation;
  /// otherwise the player has seen them already.
  bool tutorials = false;
};

/// A level's game screen on the baked assets, run in the director on the fixed 1/60 s step: an
/// empty save, a recorded Java side, a wall clock that moves with the frames, the level's sheets
/// and armatures loaded, and the level's tables in a folder searched before the baked ones (and in
/// the shared services' roots). `play` builds the screen; the helpers step it, shoot through real
/// touches and read the grid back as rows of codes. The tests use it through `LevelTest`, the
/// benches as it stands.
class LevelHarness {
 public:
  LevelHarness();
  ~LevelHarness();
  LevelHarness(const LevelHarness&) = delete;
  LevelHarness& operator=(const LevelHarness&) = delete;

  /// Sets the process up for levels (`name` labels the folder of this run's tables), and puts
  /// everything back as it was.
  void start(const std::string& name);
  void stop();

  /// Writes the level's tables and runs its game screen, as the loading screen does at its end.
  void play(const LevelSpec& plan);
  /// The live board; throws when there is none.
  BubbleClear& board() const;

  void frames(int count);
  void seconds(float s);
  /// Sets the wall clock to `seconds` since 1970, from where it goes on moving with the frames.
  void setWallClock(int64_t seconds);
  /// The wall clock, in whole seconds since 1970.
  int64_t wallClock() const;
  /// Runs until a touch on the board would aim, at most `limit` seconds; false when it never does.
  bool untilReady(float limit = 30);
  /// Runs until the board is ready (or the level won) and what fell or flew has left the screen,
  /// at most `limit` seconds, then checks every rule of play: what broke, in sentences.
  std::vector<std::string> settle(float limit = 30);

  /// Aims at a screen point with a finger down and a move, and releases it there. The slot the
  /// aim showed as the landing; (-1, -1) when the touch was not taken.
  board::Slot shootAt(engine::Vec2 touch);
  /// The same along a direction, in degrees from the vertical, positive to the right.
  board::Slot shootAngle(float degrees);
  /// The same aimed straight at a slot's centre.
  board::Slot shootSlot(int row, int col);

  /// The grid as the level table writes it, down to its lowest cell (level/checks/grid_rows.h).
  std::vector<std::string> gridRows() const;

  /// What the game asked of the Java side, a call a line.
  std::vector<std::string> javaCalls;
  /// The screens above the level that were asked for, a line each: "map TYPE LEVEL STARS",
  /// "title" or "level N" (a level's loading screen). Each gives an empty scene.
  std::vector<std::string> routesTaken;

 private:
  void writeTables(const LevelSpec& plan);
  /// The card of `level` and the first-time spotlight have been shown before.
  static void markTutorialsSeen(int level);
  /// Runs frames until `done` holds, at most `limit` seconds; false when it never does.
  bool runUntil(const std::function<bool()>& done, float limit);

  std::optional<testing_support::ScratchFolder> tables_;
  std::vector<std::string> savedRoots_;
  std::unique_ptr<tinyxml2::XMLDocument> levelTable_;
  std::unique_ptr<tinyxml2::XMLDocument> extrasTable_;
  uint64_t frames_ = 0;
  int64_t startMicros_ = 0;
};

}  // namespace quintaro::testing
