#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>

#include "drive/driver.h"
#include "engine/base/geometry.h"

namespace drive {

/// `monkey SECONDS`: a restless player. It taps what shows (buttons most often), taps and drags
/// anywhere, aims and shoots, presses the back key, leaves for the background and comes back later,
/// and answers whatever the Java side was asked, well or badly. Every frame it watches the game: the
/// rules of play on a board at rest, no stored balance going below zero, and nothing stuck (the
/// topmost screen or popup and the board unchanged for `kStuckSeconds` whatever it does).
class Monkey {
 public:
  /// How long the topmost screen or popup may stay as it is, under the monkey's hands, before the
  /// game counts as stuck.
  static constexpr int kStuckSeconds = 90;

  Monkey(Driver& driver, uint32_t seed);
  /// Plays for that many seconds of game time; refused at the first fault, naming it.
  Answer play(double seconds);

 private:
  void act();
  void tapShown();
  void tapAnywhere();
  void drag();
  void shoot();
  void backKey();
  void tripToBackground();
  void answerJava();
  void press(engine::Vec2 point);
  void pause(int frames);
  void frame();
  void watch();
  void watchBalances();
  void watchBoard();
  void watchStuck(const std::string& look);

  int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

  Driver& driver_;
  std::mt19937 random_;
  std::set<std::string> seen_;
  std::map<std::string, int> startBalances_;
  std::string lastLook_;
  uint64_t lastChange_ = 0;
  std::string lastRest_;
  int actions_ = 0;
  int restsChecked_ = 0;
};

}  // namespace drive
