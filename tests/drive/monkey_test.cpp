// The monkey from saves at several stages of the game and from saves with absurd values, and the
// monkey catching faults planted on purpose: a popup that cannot be left, and a payment that spends
// coins the player does not have.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "drive/driver.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"
#include "engine/store/store.h"
#include "support/process.h"

namespace {

using drive::Answer;

/// How long each run from a save plays, in seconds of game time: 40, or QUINTARO_MONKEY_SECONDS for
/// a long run. QUINTARO_MONKEY_SEED plays another game.
std::string playLine() {
  const char* seconds = std::getenv("QUINTARO_MONKEY_SECONDS");
  return std::string("monkey ") + (seconds ? seconds : "40");
}

uint32_t playSeed() {
  const char* seed = std::getenv("QUINTARO_MONKEY_SEED");
  return seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 2;
}

drive::Options options(const std::string& save, uint32_t seed) {
  drive::Options chosen;
  chosen.save = save;
  chosen.seed = seed;
  chosen.bakedAssets = {QUINTARO_ASSETS_DIR};
  return chosen;
}

/// The stored marks of a player who has won every level up to `last`, with two stars each.
std::vector<std::string> wonUpTo(int last) {
  std::vector<std::string> lines{"set CURR_LEVEL int " + std::to_string(last),
                                 "set isFirstPlayGame bool false", "set guide1 bool false",
                                 "set guide_move bool false", "set dailyGuide bool false"};
  for (int level = 1; level <= last; ++level) {
    std::string n = std::to_string(level);
    lines.push_back("set LEVEL_" + n + "_STAR int 2");
    lines.push_back("set map_" + n + "_finish int 1");
    lines.push_back("set map_" + n + "_star int 2");
    lines.push_back("set complete_Lv" + n + " bool true");
  }
  return lines;
}

std::vector<std::string> joined(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

/// Every balance, counter, timer and date the game keeps, and a few levels' stars.
constexpr const char* kStoredNumbers =
    "Coin Zuan life maxlife PROP_COLOR PROP_BOMB PROP_VINE PROP_BOMB_OUT PROP_TENBALLS PROP_3BALLCHANGE "
    "PROP_COLOR_OUT CURR_LEVEL timeOver timenow Spin_Times lifeCDTime diamonCDTime watchTimes giftTimes "
    "LastDailyDay Last30DailyDay playTimes NextChoosePet continueDay continue30Day year month day hour min "
    "second first_date LastLoginDay LastDayLoginDay timeShopnow rateTimes LEVEL_1_STAR LEVEL_2_STAR "
    "map_1_star map_1_finish";

/// Each of those set to `value` of one type.
std::vector<std::string> everyBalance(const std::string& typeAndValue) {
  std::vector<std::string> lines;
  std::istringstream keys(kStoredNumbers);
  for (std::string key; keys >> key;) lines.push_back(fmt::format("set {} {}", key, typeAndValue));
  return lines;
}

struct Save {
  const char* name;
  std::vector<std::string> lines;
};

void PrintTo(const Save& save, std::ostream* out) {
  *out << save.name;
}

std::vector<Save> saves() {
  std::string most = std::to_string(INT_MAX), least = std::to_string(INT_MIN);
  return {
      {"NewPlayer", {}},
      {"FirstLevels", joined(wonUpTo(6), {"set Coin int 300"})},
      // The next win fills an achievement's tier (its chest opens) and, on level 9, asks for a rating.
      {"OffersDue",
       joined(wonUpTo(8), {"set libao_maoxian_haveget bool true", "set Spin_Times int 0",
                           "set COMPLETE_LEVEL_ACHIEVE int 9", "set GET_STARS_ACHIEVE int 119"})},
      // The slot machine's button already on the map.
      {"MidGame", joined(wonUpTo(150), {"set Coin int 2500", "set Zuan int 40", "set PROP_BOMB int 3",
                                        "set Spin_Button_Visible bool true"})},
      {"LastLevel", joined(wonUpTo(399), {"set Coin int 9000", "set Zuan int 200"})},
      {"AfterTheLast", joined(wonUpTo(400), {"set Coin int 150"})},
      {"Negative", everyBalance("int -7")},
      {"Least", everyBalance("int " + least)},
      {"Huge", joined(wonUpTo(20), everyBalance("int " + most))},
      {"WrongType",
       joined(everyBalance("text lots"),
              {"set isFirstPlayGame int 7", "set days text many", "set first_play_time text yesterday",
               "set soundOn text loud", "set continue_30days int 3"})},
  };
}

class MonkeyFromSave : public ::testing::TestWithParam<Save> {
 protected:
  std::string save =
      ::testing::TempDir() + "quintaro-monkey-" + std::to_string(::getpid()) + "-" + GetParam().name + ".db";

  ~MonkeyFromSave() override {
    for (const char* suffix : {"", "-wal", "-shm", ".lock", ".bak"}) std::filesystem::remove(save + suffix);
  }
};

TEST_P(MonkeyFromSave, PlaysWithoutAFault) {
  std::string script;
  for (const std::string& line : GetParam().lines) script += line + "\n";
  testing_support::Finished written = testing_support::run(
      {.args = {QUINTARO_DRIVE_EXE, "--save", save, "--seed", "1"}, .input = script, .env = {}});
  ASSERT_EQ(written.status, 0) << written.out << written.err;
  drive::Driver driver(options(save, playSeed()), std::make_unique<quintaro::App>());
  Answer played = driver.run(playLine());
  ASSERT_EQ(played["ok"], true) << played.dump();
  std::cout << "monkey: " << played.dump() << "\n";
  EXPECT_GT(played["actions"].get<int>(), 20);
  EXPECT_FALSE(played["seen"].empty());
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyFromSave, ::testing::ValuesIn(saves()),
                         [](const ::testing::TestParamInfo<Save>& param) {
                           return std::string(param.param.name);
                         });

/// A fault planted on purpose: a popup over the whole screen that takes every touch, and does
/// with it whatever the test says.
class Planted : public engine::Layer, public engine::PopupClass {
 public:
  static engine::Ref<Planted> over(engine::Scene& scene, const std::function<void()>& onTouch) {
    auto planted = engine::make<Planted>();
    planted->setName("Planted");
    planted->setContentSize(engine::Director::instance().visibleSize());
    auto listener = engine::make<engine::input::TouchListener>();
    listener->began = [onTouch](engine::input::Touch&) {
      onTouch();
      return true;
    };
    listener->swallows = true;
    engine::input::Dispatcher::instance().addTouchListener(*planted, listener);
    scene.addChild(planted, INT_MAX);
    return planted;
  }
};

class MonkeyCatches : public ::testing::Test {
 protected:
  MonkeyCatches() : driver(options("", 3), std::make_unique<quintaro::App>()) {
    EXPECT_EQ(driver.run("until MainScene 60")["ok"], true);
  }

  engine::Scene& scene() { return *engine::Director::instance().runningScene(); }

  drive::Driver driver;
};

TEST_F(MonkeyCatches, APopupThatCannotBeLeft) {
  Planted::over(scene(), [] {});
  Answer played = driver.run("monkey 200");
  EXPECT_EQ(played["ok"], false);
  EXPECT_NE(played.value("error", "").find("stuck: Planted"), std::string::npos) << played.dump();
}

TEST_F(MonkeyCatches, APaymentBelowNothing) {
  Planted::over(scene(), [] {
    engine::Store& store = engine::Store::current();
    store.setInt("Coin", store.getInt("Coin", 0) - 500);
  });
  Answer played = driver.run("monkey 60");
  EXPECT_EQ(played["ok"], false);
  EXPECT_NE(played.value("error", "").find("\"Coin\" went below nothing"), std::string::npos)
      << played.dump();
}

}  // namespace
