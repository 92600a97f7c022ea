#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/application.h"
#include "engine/base/geometry.h"
#include "host/gl_window.h"
#include "host/screen_size.h"
#include "host/session.h"

namespace engine {
class GlesBackend;
class Scene;
struct Showing;
}  // namespace engine
namespace quintaro {
class BubbleClear;
}

/// The driver: the real game without a window, on a fixed 1/60 s step, run by one command a line
/// and answering each with one line of JSON. docs/engine/host.md lists the commands.
namespace drive {

class SdkRecorder;
using Answer = nlohmann::ordered_json;

struct Options {
  std::string save;                    // empty keeps the values in memory
  std::optional<uint32_t> seed;        // none: a fresh one, logged
  host::ScreenSize size;               // the screen, in pixels
  std::optional<int64_t> clockMicros;  // the wall clock at launch; none: the real time
  std::string assets;                  // searched before the baked assets, when given
  std::vector<std::string> bakedAssets;
  bool render = false;  // draw off screen, for screenshots
};

/// Reads "2026-01-31T10:00:00" as local time, in microseconds since the epoch.
std::optional<int64_t> parseLocalTime(std::string_view text);

/// Runs the game for a script. Touches and keys take the player's road, through the dispatcher, so
/// whatever blocks a player's touch blocks the script's. The wall clock moves with the frames
/// (and with `clock`), never with real time.
class Driver {
 public:
  /// Launches the game and runs its first frame; throws host::StartError when it cannot start.
  Driver(const Options& options, std::unique_ptr<engine::Application> app);
  /// Sends the game to the background and shuts it down.
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// Carries out one command line. Blank lines give no answer (an empty object).
  Answer run(std::string_view line);
  /// True while every command so far was ok.
  bool allOk() const { return allOk_; }
  /// True once the game itself failed (a broken asset, say): nothing more can be run.
  bool broken() const { return broken_; }
  uint64_t frames() const { return frames_; }

 private:
  Answer dispatch(const std::vector<std::string>& words, std::string_view line);
  void frame();
  void runFrames(int count);
  Answer wait(const std::vector<std::string>& words);
  Answer until(const std::vector<std::string>& words);
  Answer tap(const std::vector<std::string>& words);
  /// A finger down, one frame, the finger up.
  void tapAt(engine::Vec2 point);
  Answer touch(const std::vector<std::string>& words);
  /// Where a touch command's "X Y" or "NAME/NAME" (the centre of that visible node) is.
  engine::Vec2 touchPoint(const std::vector<std::string>& words);
  Answer clock(const std::vector<std::string>& words);
  Answer get(const std::vector<std::string>& words);
  Answer set(const std::vector<std::string>& words, std::string_view line);
  Answer tree();
  Answer screenshot(const std::vector<std::string>& words);
  Answer stats();
  // The level's commands (board_commands.cpp).
  Answer level(const std::vector<std::string>& words);
  Answer shoot(const std::vector<std::string>& words);
  Answer untilReady(double limit);
  /// Lets what fell or flew leave the screen, then checks the rules of play; refused when one broke.
  void checkAtRest();
  /// The aim's touch: down, a move and the release, one frame apart. The landing the aim showed.
  Answer aimAndRelease(engine::Vec2 touch);
  // The bot's game (autoplay_command.cpp).
  Answer autoplay(const std::vector<std::string>& words);
  /// Taps what a player taps to go on: a tutorial card's button, the swap card's target, the
  /// first-time spotlights (the pet meter's among them), the close button of the pet skill's
  /// charge offer.
  void passPopup(engine::Scene& scene, const engine::Showing& shown);
  Answer state();
  // The popups no screen opens (popup_commands.cpp).
  Answer gift(const std::vector<std::string>& words);
  // A restless player (monkey.cpp).
  Answer monkey(const std::vector<std::string>& words);
  friend class Monkey;

  Options options_;
  std::unique_ptr<host::GlWindow> window_;
  std::unique_ptr<engine::GlesBackend> backend_;
  std::unique_ptr<host::Session> session_;
  SdkRecorder* sdk_ = nullptr;  // owned by the engine as its Java side
  uint32_t seed_ = 0;
  int monkeyRuns_ = 0;
  int64_t launchMicros_ = 0;
  int64_t clockOffsetMicros_ = 0;
  uint64_t frames_ = 0;
  bool allOk_ = true;
  bool broken_ = false;
};

}  // namespace drive
