/*
 * Runs one level's real game screen in a process prepared for repeatable runs, and drives it frame
 * by frame. A run goes start, play, any number of shots and waits, then stop, which undoes the
 * process-wide settings start made. play writes the level as XML into a scratch folder, loads it
 * back and opens the screen on it. Time passes only through frames, which ticks the director and
 * counts the frame; the other waits and the shots all end up there, and the clock handed to the
 * engine is computed from that count.
 */
#include "level/support/level_harness.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "core/entry/start_layer.h"
#include "core/screens/loading_scene.h"
#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/level_tables.h"
#include "core/ui/screen_routes.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/assets/files.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input/dispatcher.h"
#include "engine/java/bridge.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/particle_config.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/checks/grid_rows.h"
#include "level/checks/play_rules.h"
#include "level/guide/cards.h"
#include "level/popups/lose_layer.h"
#include "level/screen/game_scene.h"
#include "level/screen/level_assets.h"
#include "support/java_recorder.h"

namespace quintaro::testing {
namespace {

constexpr float kStep = 1.0f / 60;
// Integer division gives 16,666, so 60 frames move the wall clock by 999,960 microseconds, a
// little under a second.
constexpr int64_t kMicrosPerFrame = 1'000'000 / 60;
/// How far from the launcher an aim by angle puts the finger: inside the screen at every angle
/// of the cone.
constexpr float kAimReach = 300;
/// The widest aim the board takes, from the vertical.
constexpr double kAimCone = 3 * std::numbers::pi / 8;
/// How long what fell or flew may take to leave the scene once the board is ready.
constexpr float kLeaveTime = 3;
/// How long a won level's cascade may take to reach the win popup: its start, thirty bonus balls
/// and the fireworks.
constexpr float kWinTime = 10;

// Works character by character, so the ampersand of an entity it has just written is not escaped
// again. An apostrophe passes through, which is enough because writeTables puts attribute values
// in double quotes.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

/// Local noon of a fixed day, so that every run sees the same calendar.
int64_t fixedNoonMicros() {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 5;
  local.tm_mday = 15;
  local.tm_hour = 12;
  // -1 leaves it to mktime to find whether daylight saving holds that day, so the hour stays 12 in
  // any time zone.
  local.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&local)) * 1'000'000;
}

/// The sheets and armatures the start-up and the level loading screens add, as they add them.
void loadLevelAssets() {
  // A base name "x" stands for three files: x0.png, x0.plist and x.ExportJson.
  auto addArmature = [](std::string_view base) {
    std::string b(base);
    engine::armatures::addFile(b + "0.png", b + "0.plist", b + ".ExportJson");
  };
  for (std::string_view base : kStartupArmatures) addArmature(base);
  // plistName and imageName are read in parallel: entry i of one belongs to entry i of the other,
  // so a sheet has to be added to both at the same place.
  for (size_t i = 0; i < imageName.size(); ++i) {
    engine::SpriteFrameCache::instance().addSpriteFrames(plistName[i], imageName[i]);
  }
  for (std::string_view base : levelArmatureNames) addArmature(base);
}

/// The cone test of the board's touch handlers.
bool inAimCone(engine::Vec2 touch, engine::Vec2 ball) {
  // Must come before the division: a touch level with the ball would divide by zero, and one below
  // it could give a small angle and pass for an upward aim.
  if (touch.y <= ball.y) return false;
  // The angle is measured from the vertical. A touch 100 right and 100 up gives 45 degrees and is
  // inside the 67.5 degree cone; 300 right and 100 up gives about 71.6 and is outside.
  double angle = std::atan((touch.x - ball.x) / (touch.y - ball.y));
  return std::abs(angle) <= kAimCone;
}

}  // namespace

// Both are defined here rather than in the header, where XMLDocument is only declared: the
// unique_ptr members need the complete type to destroy it.
LevelHarness::LevelHarness() = default;
LevelHarness::~LevelHarness() = default;

void LevelHarness::start(const std::string& name) {
  engine::Director::instance().reset();
  engine::Director::instance().setFrameSize({800, 1280});
  engine::Store::install(engine::Store::open("").store);
  engine::input::Dispatcher::instance().reset();
  engine::java::install(std::make_unique<engine::testing::JavaRecorder>(javaCalls));
  startMicros_ = fixedNoonMicros();
  // The source reads both members at every call, so setWallClock takes effect at once. It holds
  // this harness by pointer, which is why stop has to remove it.
  engine::clock::setSource([this] { return startMicros_ + static_cast<int64_t>(frames_) * kMicrosPerFrame; });
  engine::random::seed(1);
  engine::TextureCache::instance().setCompletion(engine::TextureCache::Completion::RequestOrder);

  CommonTool& common = *CommonTool::getInstance();
  // These singletons outlive a run, so choices left by an earlier level are cleared here.
  common.preLevelPropSelected = {};
  common.selectedPet = 0;
  AnimationPool::getInstance().videoStartBonus = false;

  routesTaken.clear();
  // Leaving the level only records a line and gives an empty scene, while the two popups are the
  // real ones.
  installScreenRoutes({
      .worldMap =
          [this](LEVEL_TYPE type, int level, int stars) {
            routesTaken.push_back(fmt::format("map {} {} {}", static_cast<int>(type), level, stars));
            return engine::Scene::create();
          },
      .title =
          [this] {
            routesTaken.emplace_back("title");
            return engine::Scene::create();
          },
      .levelLoading =
          [this](int level) {
            routesTaken.push_back(fmt::format("level {}", level));
            return engine::Scene::create();
          },
      .preLevelPopup = [](int level) -> engine::Ref<engine::Node> {
        return StartLayer::createWithLevel(level);
      },
      .losePopup = []() -> engine::Ref<engine::Node> { return DefeltLayer::create(); },
  });

  std::string label = "level-" + name;
  std::replace(label.begin(), label.end(), '/', '-');  // a parameterised test's name holds slashes
  tables_.emplace(label);
  std::filesystem::create_directories(*tables_ / "xml");
  // Has to be read before setRoots replaces the list; stop puts it back.
  savedRoots_ = engine::files::roots();
  engine::files::setRoots({tables_->string(), QUINTARO_ASSETS_DIR});
  loadLevelAssets();
}

// The screen goes before the tables it read; users of a cache before what they hold.
void LevelHarness::stop() {
  engine::Director::instance().reset();
  installScreenRoutes({});
  CommonTool& common = *CommonTool::getInstance();
  // These point into levelTable_ and extrasTable_, which own their elements, so they are cleared
  // before the documents go.
  common.levelTableRoot = nullptr;
  common.levelSpecialRoot = nullptr;
  common.levelGameTypes = {};
  levelTable_.reset();
  extrasTable_.reset();
  engine::armatures::clear();
  engine::rigs::clearCache();
  engine::layouts::clearCache();
  engine::ParticleConfig::clearCache();
  engine::BitmapFont::clearCache();
  engine::SpriteFrameCache::instance().clear();
  engine::TextureCache::instance().clear();
  engine::TextureCache::instance().setCompletion(engine::TextureCache::Completion::AsDecoded);
  engine::files::setRoots(savedRoots_);
  tables_.reset();
  engine::java::install(nullptr);
  engine::clock::setSource({});
  engine::input::Dispatcher::instance().reset();
  engine::Store::install(nullptr);
}

void LevelHarness::writeTables(const LevelSpec& plan) {
  std::string level = fmt::format("level=\"{}\"", plan.level);
  std::string rows;
  for (const std::string& row : plan.rows) rows += "<row>" + escaped(row) + "</row>";
  std::string extras;
  for (const LevelSpec::Extra& extra : plan.extras) {
    extras +=
        fmt::format(R"(<extra row="{}" col="{}" type="{}"/>)", extra.row, extra.col, escaped(extra.type));
  }
  std::string balls;
  // One element a character, in queue order: "12" becomes a ball 1 followed by a ball 2.
  for (char code : plan.scriptedBalls) balls += "<ball>" + escaped(std::string(1, code)) + "</ball>";
  auto write = [this](const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before play loads it.
    std::ofstream(*tables_ / "xml" / name) << R"(<?xml version="1.0" encoding="UTF-8"?>)" << text;
  };
  write("Quintaro.xml", fmt::format(R"(<levels><level {} gameType="{}" target="{}">{}</level></levels>)",
                                    level, plan.gameType, plan.shots, rows));
  write("levelSpecial.xml", fmt::format("<special><level {}>{}</level></special>", level, extras));
  write("BubbleScore.xml", fmt::format(R"(<scores><level {} star1="{}" star2="{}" star3="{}"/></scores>)",
                                       level, plan.starScores[0], plan.starScores[1], plan.starScores[2]));
  // Written even without scripted balls: this folder is searched first, so the bare root hides the
  // baked file and its entries for the level.
  write("PopDead.xml", plan.scriptedBalls.empty()
                           ? std::string("<levels/>")
                           : fmt::format("<levels><level {}>{}</level></levels>", level, balls));
}

void LevelHarness::play(const LevelSpec& plan) {
  // The screen that read the old tables goes first.
  engine::Director::instance().replaceScene(engine::Scene::create());
  // Gives the director a tick to change scenes while the old tables still exist.
  frames(1);
  writeTables(plan);
  // The assignment frees the previous document, and levelTableRoot points into it until it is set
  // again below. No frame may run in between.
  levelTable_ = levels::load(levels::kLevelTableFile);
  extrasTable_ = levels::load(levels::kCellExtrasFile);
  CommonTool& common = *CommonTool::getInstance();
  common.levelTableRoot = levelTable_->RootElement();
  common.levelSpecialRoot = extrasTable_->RootElement();
  common.levelGameTypes = levels::goalTypes(common.levelTableRoot);
  // Done before the screen is created, so that it finds the flags already set.
  if (!plan.tutorials) markTutorialsSeen(plan.level);
  engine::Director::instance().replaceScene(GameScene::createScene(plan.level));
  frames(1);
}

void LevelHarness::markTutorialsSeen(int level) {
  // A stored false means already seen. A level without a card has only the spotlight flag to set.
  if (std::optional<TutorialCard> card = tutorialCardOf(level))
    engine::Store::current().setBool(card->key(), false);
  engine::Store::current().setBool("guide_move", false);
}

BubbleClear& LevelHarness::board() const {
  // The board is held weakly here, and the strong reference ends with this function. The result is
  // valid only as long as the scene keeps the board, so don't carry it across play or stop.
  engine::Ref<BubbleClear> live = AnimationPool::getInstance().liveBoard.lock();
  if (!live) throw std::runtime_error("no board is live");
  return *live;
}

void LevelHarness::frames(int count) {
  for (int i = 0; i < count; ++i) {
    engine::Director::instance().tick(kStep);
    // Counted after the tick, so everything within one tick reads the same wall-clock time.
    ++frames_;
  }
}

void LevelHarness::seconds(float s) {
  // Rounds instead of truncating, because a float quotient that falls just under a whole number
  // would lose a frame: 0.3 s has to be 18 frames, not 17.
  frames(static_cast<int>(std::lround(s / kStep)));
}

void LevelHarness::setWallClock(int64_t seconds) {
  // Takes off the time already run, so wallClock gives exactly `seconds` now. After 600 frames
  // that is 9,999,600 microseconds.
  startMicros_ = seconds * 1'000'000 - static_cast<int64_t>(frames_) * kMicrosPerFrame;
}

int64_t LevelHarness::wallClock() const {
  return (startMicros_ + static_cast<int64_t>(frames_) * kMicrosPerFrame) / 1'000'000;
}

bool LevelHarness::runUntil(const std::function<bool()>& done, float limit) {
  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frame. A limit of 30 s allows 1800 frames.
  for (int run = static_cast<int>(std::lround(limit / kStep)); run > 0; --run) {
    if (done()) return true;
    frames(1);
  }
  return done();
}

bool LevelHarness::untilReady(float limit) {
  return runUntil([this] { return play_rules::boardReady(board()); }, limit);
}

std::vector<std::string> LevelHarness::settle(float limit) {
  std::vector<std::string> broken;
  auto atRest = [this] {
    // A turn can end in three ways: the level is won, the board takes the next shot, or the shots
    // have run out. Waiting for readiness alone would time out on the other two.
    return board().levelWon || play_rules::boardReady(board()) || play_rules::outOfShots(board());
  };
  if (!runUntil(atRest, limit)) {
    broken.push_back(fmt::format("the board was not ready within {} s", limit));
  }
  // A second wait, on top of `limit`, and longer for a win because the cascade has to play out.
  // Running out of time here adds no line of its own; the check below judges the board as it then
  // stands.
  runUntil([this] { return play_rules::settled(board()); }, board().levelWon ? kWinTime : kLeaveTime);
  for (std::string& rule : play_rules::check(board())) broken.push_back(std::move(rule));
  return broken;
}

board::Slot LevelHarness::shootAt(engine::Vec2 touch) {
  BubbleClear& shooting = board();
  // Decided before the finger goes down, since the frames that follow may change whether the board
  // is ready.
  bool taken = play_rules::boardReady(shooting) && inAimCone(touch, shooting.geometry().launcher());
  auto& input = engine::input::Dispatcher::instance();
  input.touchDown(touch);
  frames(1);
  input.touchMove(touch);
  frames(1);
  board::Slot landing{-1, -1};
  // Read while the finger is still down, because the release fires the ball. The touches are sent
  // even when refused, and then the slot stays (-1, -1).
  if (taken && shooting.landingMarker) landing = {shooting.landingMarker->row, shooting.landingMarker->col};
  input.touchUp(touch);
  frames(1);
  return landing;
}

board::Slot LevelHarness::shootAngle(float degrees) {
  // 0 degrees aims straight up, and 30 puts the finger 150 right of the launcher and about 260
  // above it. Beyond 67.5 either way shootAt refuses the touch.
  double radians = degrees * std::numbers::pi / 180;
  engine::Vec2 ball = board().geometry().launcher();
  return shootAt({ball.x + static_cast<float>(kAimReach * std::sin(radians)),
                  ball.y + static_cast<float>(kAimReach * std::cos(radians))});
}

board::Slot LevelHarness::shootSlot(int row, int col) {
  // The slot's centre serves as the touch point, so it must lie above the launcher and inside the
  // cone. The result is where the marker stood, which need not be this slot.
  return shootAt(board().getPositionWithCoordinate(row, col));
}

std::vector<std::string> LevelHarness::gridRows() const {
  return quintaro::gridRows(board());
}

}  // namespace quintaro::testing
