/*
 * Starts the real game as a separate process and judges it by its exit status and by what it
 * writes to standard output and standard error. After that it tests the letterbox, the screen size
 * parser and the frame pacer directly. Each launch is described by a Launch value, usually built
 * by headless(), adjusted by the test or by signalled(), and handed to run(). A launch that gets
 * as far as playing needs a signal to end it, whereas a refused start or a request for help ends
 * by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/store/store.h"
#include "host/frame_pacer.h"
#include "host/letterbox.h"
#include "host/screen_size.h"
#include "support/process.h"
#include "support/scratch_folder.h"

namespace {

using testing_support::Launch;
using testing_support::run;

// A data folder of its own for each start, since a save serves one game at a time; all of them go
// when the tests end.
std::string scratchFolder() {
  // Created at the first call and shared by the later ones. As a static it is destroyed when the
  // test program exits normally, and the numbered folders inside go with it.
  static const testing_support::ScratchFolder root("quintaro-host");
  static int count = 0;
  auto folder = root / std::to_string(++count);
  std::filesystem::create_directories(folder);
  return folder.string();
}

// A display-free start: SDL's off-screen video, the given sound driver, and a save in a scratch folder.
Launch headless(std::vector<std::string> args = {}, const char* audio = "dummy") {
  Launch launch;
  launch.args = {QUINTARO_EXE};
  launch.args.insert(launch.args.end(), args.begin(), args.end());
  launch.env = {
      {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", audio}, {"XDG_DATA_HOME", scratchFolder()}};
  return launch;
}

Launch signalled(Launch launch, int signal) {
  // The delay lets the game get through its start first, so that the status belongs to a running
  // game that was told to stop.
  launch.signal = signal;
  launch.signalAfter = 1;
  return launch;
}

// A command line that must be refused, with the part of it that the message has to quote back.
struct BadStart {
  std::vector<std::string> args;
  std::string mentions;
};

TEST(Host, AMistakeOnTheCommandLineIsOneSentenceAndAFailure) {
  // The sizes fail for a zero width, for text that is no size and for a missing height. The save
  // fails because /etc/passwd is a file, so no folder or save can exist beneath it, whatever
  // rights the tests run with.
  const BadStart cases[] = {
      {{"--size", "0x5"}, "'0x5'"},
      {{"--size", "wide"}, "'wide'"},
      {{"--size", "800x"}, "'800x'"},
      {{"--bogus"}, "--bogus"},
      {{"--save", "/etc/passwd/save.db"}, "/etc/passwd"},
  };
  for (const BadStart& bad : cases) {
    auto finished = run(headless(bad.args));
    SCOPED_TRACE(bad.args.front() + " " + bad.args.back());
    EXPECT_NE(finished.status, 0);
    ASSERT_EQ(finished.errLines().size(), 1u) << finished.err;
    EXPECT_NE(finished.err.find(bad.mentions), std::string::npos) << finished.err;
    // The complaint belongs on standard error alone, so a script reading standard output gets
    // nothing.
    EXPECT_TRUE(finished.out.empty());
  }
}

TEST(Host, ASaveInUseStopsASecondGameBeforeItShows) {
  std::string save = scratchFolder() + "/save.db";
  // `held` keeps the save open until the test ends. Were it released before run(), the second game
  // would find the save free.
  auto held = engine::Store::open(save);
  ASSERT_TRUE(held.store) << held.error;
  auto finished = run(headless({"--save", save}));
  EXPECT_EQ(finished.status, 1);
  ASSERT_EQ(finished.errLines().size(), 1u) << finished.err;
  EXPECT_NE(finished.err.find(save), std::string::npos) << finished.err;
}

TEST(Host, WithoutADisplayItSaysSoAndFails) {
  Launch launch = headless();
  // Replaces the whole list from headless(), which drops the off-screen driver, so the scratch
  // data folder has to be named again.
  launch.env = {{"SDL_VIDEODRIVER", std::nullopt},
                {"DISPLAY", std::nullopt},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"XDG_DATA_HOME", scratchFolder()}};
  auto finished = run(launch);
  EXPECT_EQ(finished.status, 1);
  ASSERT_EQ(finished.errLines().size(), 1u) << finished.err;
  EXPECT_NE(finished.err.find("no display"), std::string::npos);
}

TEST(Host, HelpAndVersionGoToStandardOutput) {
  auto help = run(headless({"--help"}));
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--size"), std::string::npos);
  auto version = run(headless({"--version"}));
  EXPECT_EQ(version.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // output begins.
  EXPECT_EQ(version.out.rfind("quintaro ", 0), 0u);
}

TEST(Host, SignalsEndTheGameCleanly) {
  for (int signal : {SIGTERM, SIGINT}) {
    auto finished = run(signalled(headless(), signal));
    // Status 0 shows that the game caught the signal and left in the ordinary way. The default
    // action of either signal would have killed the process.
    EXPECT_EQ(finished.status, 0) << "signal " << signal << ": " << finished.err;
  }
}

TEST(Host, WithoutASoundDeviceItLogsOnceAndPlaysOn) {
  // SDL has no driver of this name, so opening the sound fails while the off-screen video still
  // works.
  auto finished = run(signalled(headless({}, "no-such-driver"), SIGTERM));
  EXPECT_EQ(finished.status, 0) << finished.err;
  ASSERT_EQ(finished.errLines().size(), 1u) << finished.err;
  EXPECT_NE(finished.err.find("No sound device"), std::string::npos);
}

TEST(Host, WithItsJavaSideTheGameStartsQuietlyAndWithoutItSaysSoOnce) {
  auto withJava = run(signalled(headless(), SIGTERM));
  EXPECT_EQ(withJava.status, 0) << withJava.err;
  EXPECT_EQ(withJava.err, "");

  // The VM refuses an option it does not know, and prints its own lines about it.
  auto launch = signalled(headless(), SIGTERM);
  // A Java VM reads this variable as it is created, so the game's own command line stays as it
  // was.
  launch.env.emplace_back("JAVA_TOOL_OPTIONS", "-Xno-such-option");
  auto withoutJava = run(launch);
  EXPECT_EQ(withoutJava.status, 0) << withoutJava.err;
  auto lines = withoutJava.errLines();
  // The VM's own output makes the total number of lines unpredictable, so only lines that name the
  // Java VM are counted.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("Java VM") != std::string::npos; }),
            1)
      << withoutJava.err;
  EXPECT_NE(withoutJava.err.find("The game runs without its Java side."), std::string::npos);
}

TEST(Letterbox, KeepsTheGamesAspectWithBarsAndMapsPixelsToPoints) {
  host::ScreenSize game{800, 1280};
  // A wide window: bars left and right.
  auto wide = host::Letterbox::fit(1600, 1280, game);
  // The height limits the scale to 1280 / 1280 = 1. The game is then 800 wide, and the 800 pixels
  // left over are split into bars of 400.
  EXPECT_EQ(wide.x, 400);
  EXPECT_EQ(wide.y, 0);
  EXPECT_EQ(wide.width, 800);
  EXPECT_EQ(wide.height, 1280);
  // A tall window at twice the density: bars above and below.
  auto tall = host::Letterbox::fit(1600, 3000, game);
  // Here the width limits the scale to 1600 / 800 = 2. The height becomes 2 x 1280 = 2560, which
  // leaves (3000 - 2560) / 2 = 220 above and below.
  EXPECT_EQ(tall.x, 0);
  EXPECT_EQ(tall.y, 220);
  EXPECT_EQ(tall.height, 2560);
  // The top-left pixel of the game is (0, 1280) in points; the bottom-right corner is (800, 0).
  auto topLeft = tall.toDesign(0, 220, 800);
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 1280);
  // Pixels count downwards and points upwards, so the picture's last row, 220 + 2560 = 2780, maps
  // to height 0.
  auto bottomRight = tall.toDesign(1600, 2780, 800);
  EXPECT_FLOAT_EQ(bottomRight.x, 800);
  EXPECT_FLOAT_EQ(bottomRight.y, 0);
  // Row 100 lies in the top bar, which ends at 220. Row 300 is inside the picture.
  EXPECT_FALSE(tall.contains(10, 100));
  EXPECT_TRUE(tall.contains(10, 300));
}

TEST(ScreenSize, ReadsWidthByHeight) {
  auto size = host::parseScreenSize("720x1560");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 720);
  EXPECT_EQ(size->height, 1560);
  // The whole text has to match, so signs, fractions and anything left over are refused. "20x20"
  // is well formed and must fail all the same, so the values are checked as well as the form.
  for (const char* bad : {"", "x", "720", "720x", "x1560", "-720x1560", "720x1560x2", "7.5x10", "20x20"}) {
    EXPECT_FALSE(host::parseScreenSize(bad)) << bad;
  }
}

}  // namespace

namespace {

TEST(FramePacer, HoldsTheRateWithoutRacingAfterAStall) {
  using Clock = std::chrono::steady_clock;
  host::FramePacer pacer(60);
  auto start = Clock::now();
  // Thirty frames at 60 a second take 0.5 seconds. The lower bound allows a little for rounding,
  // while the upper one is wide so that a busy machine does not fail the test.
  for (int frame = 0; frame < 30; ++frame) pacer.waitForNextFrame();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_GE(seconds, 0.49);  // never faster than 60 a second
  EXPECT_LT(seconds, 2.0);

  // After a stall the frames go on at the rate; they do not rush to make up for it.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // This wait takes in the stall itself, so the timing below starts from a settled frame.
  pacer.waitForNextFrame();
  start = Clock::now();
  for (int frame = 0; frame < 6; ++frame) pacer.waitForNextFrame();
  // Six frames should take 0.1 seconds. The stall was worth twelve, so a pacer that made up for
  // lost frames would let all six through at once.
  EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), 0.09);

  pacer.restart();
  // The limit equals three frames at 60 a second: after restart() the time spent before it must
  // not come out as one long step.
  EXPECT_LT(pacer.step(), 0.05f);
}

}  // namespace
