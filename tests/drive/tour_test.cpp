// The tour: every screen and popup of the game in each of its variants, reached as the tour file
// says, on the real game and its baked assets. A stop fails on any command that is not ok (a
// picture, sheet frame, layout, node or animation that the game asks for and lacks ends the game
// with an asset error) and on any error the engine logs on the way (a sound, a font's character or
// a frame range that is missing).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/app.h"
#include "drive/driver.h"
#include "engine/base/log.h"

namespace {

struct Stop {
  std::string name;
  std::vector<std::string> commands;
  std::string unknownBase;  // an earlier stop it names and the tour lacks
};

void PrintTo(const Stop& stop, std::ostream* out) {
  *out << stop.name;
}

struct TourFile {
  std::string clock;  // the wall clock every stop starts at
  std::vector<Stop> stops;
};

/// Reads the tour: "at TIME" before the first stop sets the clock; "[name]" starts a stop and
/// "[name] earlier" starts it with an earlier stop's commands; every other line that is neither
/// blank nor a "#" comment is a driver command of the stop above it.
TourFile readTour(const std::string& path) {
  TourFile tour;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[')) {
      size_t close = line.find(']');
      Stop stop{line.substr(1, close - 1), {}, {}};
      std::string base = close + 2 <= line.size() ? line.substr(close + 2) : "";
      auto earlier = std::find_if(tour.stops.begin(), tour.stops.end(),
                                  [&base](const Stop& known) { return known.name == base; });
      if (earlier != tour.stops.end()) {
        stop.commands = earlier->commands;
      } else {
        stop.unknownBase = base;
      }
      tour.stops.push_back(stop);
    } else if (!tour.stops.empty()) {
      tour.stops.back().commands.push_back(line);
    } else if (line.starts_with("at ")) {
      tour.clock = line.substr(3);
    }
  }
  return tour;
}

const TourFile& tour() {
  static const TourFile file = readTour(QUINTARO_TOUR_FILE);
  return file;
}

class Tour : public ::testing::TestWithParam<Stop> {
 protected:
  Tour() {
    engine::log::setSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
  }
  ~Tour() override { engine::log::setSink({}); }

  std::vector<std::string> errors;
};

TEST_P(Tour, ShowsWithEveryAssetItAsksFor) {
  drive::Options options;
  options.seed = 1;
  options.clockMicros = drive::parseLocalTime(tour().clock);
  options.bakedAssets = {QUINTARO_ASSETS_DIR};
  {
    drive::Driver driver(options, std::make_unique<quintaro::App>());
    for (const std::string& command : GetParam().commands) {
      drive::Answer answer = driver.run(command);
      ASSERT_EQ(answer["ok"], true) << command << ": " << answer.dump();
    }
  }
  for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST(TourFile, SetsTheClockAndNamesEachStopOnceAfterTheStopItStartsFrom) {
  EXPECT_TRUE(drive::parseLocalTime(tour().clock)) << "'" << tour().clock << "'";
  const std::vector<Stop>& stops = tour().stops;
  ASSERT_GT(stops.size(), 1u);
  for (size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(stops[i].unknownBase, "") << stops[i].name;
    EXPECT_FALSE(stops[i].commands.empty()) << stops[i].name;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(stops[i].name, stops[j].name);
  }
}

INSTANTIATE_TEST_SUITE_P(Stops, Tour, ::testing::ValuesIn(tour().stops),
                         [](const ::testing::TestParamInfo<Stop>& stop) { return stop.param.name; });

}  // namespace
