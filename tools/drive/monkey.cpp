#include "drive/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "core/services/animation_pool.h"
#include "drive/command_words.h"
#include "drive/scene_walk.h"
#include "drive/sdk_recorder.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/checks/grid_rows.h"
#include "level/checks/play_rules.h"
#include "sdk/answers.h"

namespace drive {
namespace {

/// The stored balances that must never be spent below nothing: coins, diamonds, life points and
/// every prop.
constexpr std::string_view kBalances[] = {
    "Coin",      "Zuan",          "life",          "PROP_COLOR",       "PROP_BOMB",
    "PROP_VINE", "PROP_BOMB_OUT", "PROP_TENBALLS", "PROP_3BALLCHANGE", "PROP_COLOR_OUT"};

/// The shown classes and the board are looked at ten times a second.
constexpr int kLookEvery = kFramesPerSecond / 10;
constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int kSecondsPerDay = 24 * 60 * 60;

engine::Ref<quintaro::BubbleClear> liveBoard() {
  return quintaro::AnimationPool::getInstance().liveBoard.lock();
}

char codeOf(const engine::Ref<quintaro::PopCell>& ball) {
  return ball ? ball->cellType : '-';
}

/// What a player sees of the board's progress: its grid, its counters and its two balls.
std::string boardLook(const quintaro::BubbleClear& board) {
  return fmt::format("{}|{}|{}|{}{}", fmt::join(quintaro::gridRows(board), "/"), board.stepsLeft, board.score,
                     codeOf(board.currentBall), codeOf(board.nextBall));
}

bool onScreen(const engine::Rect& box, engine::Size screen) {
  return box.size.width > 0 && box.size.height > 0 && box.origin.x < screen.width &&
         box.origin.y < screen.height && box.origin.x + box.size.width > 0 &&
         box.origin.y + box.size.height > 0;
}

/// What a shown node is to a tap: an enabled button, any other widget that takes touches, or
/// anything else (a disabled button or widget, a bare named node, a text).
enum TapKind : uint8_t { kButton, kWidget, kOther, kTapKinds };

/// How often a tap goes to each kind, however many of each are shown: a popup drawn from a hundred
/// named parts still has its few buttons tapped most.
constexpr std::array<int, kTapKinds> kTapKindWeights{6, 3, 1};

TapKind tapKind(engine::Node& node) {
  if (auto* button = dynamic_cast<engine::ui::Button*>(&node)) return button->isEnabled() ? kButton : kOther;
  if (auto* widget = dynamic_cast<engine::ui::Widget*>(&node))
    return widget->isTouchEnabled() ? kWidget : kOther;
  return kOther;
}

/// Every visible widget that takes touches, named or not: a tutorial's tap target is often a bare
/// button.
void touchables(engine::Node& node, std::vector<engine::Node*>& out) {
  if (!node.isVisible()) return;
  if (auto* widget = dynamic_cast<engine::ui::Widget*>(&node); widget && widget->isTouchEnabled()) {
    out.push_back(&node);
  }
  for (const engine::Ref<engine::Node>& child : node.sortedChildren()) touchables(*child, out);
}

}  // namespace

Monkey::Monkey(Driver& driver, uint32_t seed) : driver_(driver), random_(seed) {}

Answer Monkey::play(double seconds) {
  for (std::string_view key : kBalances) {
    startBalances_[std::string(key)] = engine::Store::current().getInt(key, 0);
  }
  uint64_t start = driver_.frames_;
  lastChange_ = start;
  uint64_t end = start + static_cast<uint64_t>(std::llround(seconds * kFramesPerSecond));
  try {
    while (driver_.frames_ < end) {
      act();
      answerJava();
      pause(draw(2, 45));
      ++actions_;
    }
  } catch (const Refusal&) {
    // A fault may show in the middle of a drag: the finger leaves, so that the next command's touches count.
    engine::input::Dispatcher::instance().touchCancel();
    throw;
  }
  return Answer{{"ok", true},
                {"seen", seen_},
                {"actions", actions_},
                {"restsChecked", restsChecked_},
                {"seconds", static_cast<double>(driver_.frames_ - start) / kFramesPerSecond}};
}

void Monkey::act() {
  bool onBoard = liveBoard() != nullptr;
  int roll = draw(0, 99);
  if (roll < 40) return tapShown();
  if (roll < 52) return tapAnywhere();
  if (roll < 64) return drag();
  if (roll < 82) return onBoard ? shoot() : tapShown();
  if (roll < 89) return backKey();
  if (roll < 92) return tripToBackground();
  pause(draw(60, 300));
}

void Monkey::tapShown() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene) return pause(1);
  engine::Size screen = engine::Director::instance().visibleSize();
  std::vector<engine::Node*> nodes;
  for (const ShownNode& shown : visibleNodes(*scene)) nodes.push_back(shown.node);
  touchables(*scene, nodes);
  std::array<std::vector<engine::Rect>, kTapKinds> boxes;
  for (engine::Node* node : nodes) {
    engine::Rect box = screenBox(*scene, *node);
    if (onScreen(box, screen)) boxes[tapKind(*node)].push_back(box);
  }
  std::array<int, kTapKinds> weights{};
  for (size_t kind = 0; kind < boxes.size(); ++kind)
    weights[kind] = boxes[kind].empty() ? 0 : kTapKindWeights[kind];
  if (std::ranges::all_of(weights, [](int weight) { return weight == 0; })) return tapAnywhere();
  const std::vector<engine::Rect>& kind =
      boxes[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
  engine::Rect box = kind[static_cast<size_t>(draw(0, static_cast<int>(kind.size()) - 1))];
  std::uniform_real_distribution<float> across(0.25f, 0.75f);
  press({box.origin.x + box.size.width * across(random_), box.origin.y + box.size.height * across(random_)});
}

void Monkey::tapAnywhere() {
  engine::Size screen = engine::Director::instance().visibleSize();
  press({static_cast<float>(draw(0, static_cast<int>(screen.width))),
         static_cast<float>(draw(0, static_cast<int>(screen.height)))});
}

void Monkey::drag() {
  engine::Size screen = engine::Director::instance().visibleSize();
  auto anywhere = [&] {
    return engine::Vec2{static_cast<float>(draw(0, static_cast<int>(screen.width))),
                        static_cast<float>(draw(0, static_cast<int>(screen.height)))};
  };
  engine::Vec2 from = anywhere(), to = anywhere();
  // The map scrolls up and down: most drags there go straight.
  if (chance(0.5)) to.x = from.x;
  int steps = draw(2, 20);
  auto& input = engine::input::Dispatcher::instance();
  input.touchDown(from);
  frame();
  for (int step = 1; step <= steps; ++step) {
    float t = static_cast<float>(step) / static_cast<float>(steps);
    input.touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    frame();
  }
  input.touchUp(to);
}

void Monkey::shoot() {
  engine::Ref<quintaro::BubbleClear> board = liveBoard();
  if (!board) return;
  // A little wider than the board's cone, so that the aims it refuses are tried too.
  double radians = std::uniform_real_distribution<double>(-75, 75)(random_) * std::numbers::pi / 180;
  double reach = std::uniform_real_distribution<double>(80, 600)(random_);
  engine::Vec2 ball = board->geometry().launcher();
  engine::Vec2 aim{ball.x + static_cast<float>(reach * std::sin(radians)),
                   ball.y + static_cast<float>(reach * std::cos(radians))};
  auto& input = engine::input::Dispatcher::instance();
  input.touchDown(aim);
  frame();
  for (int hold = draw(1, 20); hold > 0; --hold) {
    input.touchMove(aim);
    frame();
  }
  input.touchUp(aim);
}

void Monkey::backKey() {
  auto& input = engine::input::Dispatcher::instance();
  input.keyPressed(engine::input::Key::Back);
  input.keyReleased(engine::input::Key::Back);
}

void Monkey::tripToBackground() {
  driver_.session_->toBackground();
  // Away for a moment, a while, or long enough that a new day has begun.
  int away = chance(0.8)   ? draw(0, 600)
             : chance(0.7) ? draw(600, 4 * 3600)
                           : draw(kSecondsPerDay / 2, 3 * kSecondsPerDay);
  driver_.clockOffsetMicros_ += static_cast<int64_t>(away) * kMicrosPerSecond;
  driver_.session_->toForeground();
}

void Monkey::answerJava() {
  Answer calls = driver_.sdk_->command({"sdk"})["calls"];
  for (const Answer& call : calls) {
    const auto& name = call[0].get_ref<const std::string&>();
    // Mostly a success, sometimes a failure, now and then no answer at all; once in a while twice.
    int roll = draw(0, 9);
    int result = roll < 7 ? 1 : 0;
    int answers = roll == 9 ? 0 : chance(0.05) ? 2 : 1;
    if (name == "showExcitationVideo") {
      for (int i = 0; i < answers; ++i) quintaro::answers::video(result);
    } else if (name == "buyGoods" && call.size() > 2 && call[2].is_string()) {
      const auto& goods = call[2].get_ref<const std::string&>();
      int id = 0;
      std::from_chars(goods.data(), goods.data() + goods.size(), id);
      for (int i = 0; i < answers; ++i) quintaro::answers::purchase(result, id);
    }
  }
  // What the Java side has ready changes now and then: no videos for a while, or an update.
  if (chance(0.01)) driver_.sdk_->command({"sdk", "ready", chance(0.7) ? "1" : "0"});
}

void Monkey::press(engine::Vec2 point) {
  auto& input = engine::input::Dispatcher::instance();
  input.touchDown(point);
  frame();
  for (int hold = chance(0.1) ? draw(10, 90) : 0; hold > 0; --hold) frame();
  input.touchUp(point);
}

void Monkey::pause(int frames) {
  for (int i = 0; i < frames; ++i) frame();
}

void Monkey::frame() {
  driver_.frame();
  watch();
}

void Monkey::watch() {
  watchBalances();
  if (driver_.frames_ % kLookEvery != 0) return;
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene) return;
  engine::Showing shown = engine::showing(*scene);
  if (!shown.screen.empty()) seen_.insert(shown.screen);
  seen_.insert(shown.popups.begin(), shown.popups.end());
  watchBoard();
  std::string look = shown.popups.empty() ? shown.screen : shown.popups.back();
  if (engine::Ref<quintaro::BubbleClear> board = liveBoard()) look += "|" + boardLook(*board);
  watchStuck(look);
}

void Monkey::watchBalances() {
  for (std::string_view key : kBalances) {
    int value = engine::Store::current().getInt(key, 0);
    int start = startBalances_[std::string(key)];
    // A save may come with a balance below nothing; the game must not spend it further.
    if (value < 0 && value < start) {
      throw Refusal{fmt::format("the balance \"{}\" went below nothing: {} (it was {}), after {:.1f} s", key,
                                value, start, static_cast<double>(driver_.frames_) / kFramesPerSecond)};
    }
  }
}

void Monkey::watchBoard() {
  engine::Ref<quintaro::BubbleClear> board = liveBoard();
  if (!board || !quintaro::play_rules::boardReady(*board) || !quintaro::play_rules::settled(*board)) return;
  std::string look = boardLook(*board);
  if (look == lastRest_) return;
  lastRest_ = look;
  ++restsChecked_;
  std::vector<std::string> broken = quintaro::play_rules::check(*board);
  if (!broken.empty()) {
    throw Refusal{fmt::format("rules of play broken on level {}: {}", board->level, fmt::join(broken, "; "))};
  }
}

void Monkey::watchStuck(const std::string& look) {
  if (look != lastLook_) {
    lastLook_ = look;
    lastChange_ = driver_.frames_;
    return;
  }
  if (driver_.frames_ - lastChange_ > static_cast<uint64_t>(kStuckSeconds) * kFramesPerSecond) {
    std::string topmost = look.substr(0, look.find('|'));
    throw Refusal{fmt::format("stuck: {} stayed on top, unchanged, for {} s of taps, drags and keys", topmost,
                              kStuckSeconds)};
  }
}

}  // namespace drive

namespace drive {

Answer Driver::monkey(const std::vector<std::string>& words) {
  expectWords(words, 2, 2, "monkey SECONDS");
  double seconds = number(words[1], "SECONDS");
  if (seconds <= 0) throw Refusal{"SECONDS must be more than 0"};
  // Each run of one driver plays differently, and the same seed repeats them all.
  Monkey monkey(*this, seed_ + 7919u * static_cast<uint32_t>(monkeyRuns_++));
  return monkey.play(seconds);
}

}  // namespace drive
