#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/level_tables.h"
#include "engine/input/dispatcher.h"
#include "engine/scene/node.h"
#include "level/support/level_harness.h"

namespace quintaro::testing {

/// A test on a level's game screen (see LevelHarness): `play` a level, shoot, then
/// `settleAndCheck` after each turn.
class LevelTest : public ::testing::Test, public LevelHarness {
 protected:
  void SetUp() override { start(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
  void TearDown() override { stop(); }

  /// Lets the turn end and fails the test for each rule of play it broke.
  void settleAndCheck(float limit = 30) {
    for (const std::string& broken : settle(limit)) ADD_FAILURE() << broken;
  }

  /// A finger down and up on the middle of `node`, a frame apart.
  void tapNode(const engine::Node& node) {
    engine::Size size = node.contentSize();
    engine::Vec2 at = node.toWorld({size.width / 2, size.height / 2});
    engine::input::Dispatcher::instance().touchDown(at);
    frames(1);
    engine::input::Dispatcher::instance().touchUp(at);
    frames(1);
  }

  /// Compares the grid with rows written the same way (see `asGridSpellsThem`).
  void expectGrid(std::vector<std::string> expected) const {
    expectRows(gridRows(), asGridSpellsThem(std::move(expected)));
  }

  /// Rows written for a test as the grid spells them: a short row is filled with '0', and empty
  /// rows at the end may be left out.
  static std::vector<std::string> asGridSpellsThem(std::vector<std::string> rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
      auto width = static_cast<size_t>(board::slotsInRow(static_cast<int>(row)));
      if (rows[row].size() < width) rows[row].resize(width, levels::kEmptyCell);
    }
    while (!rows.empty() && rows.back().find_first_not_of(levels::kEmptyCell) == std::string::npos) {
      rows.pop_back();
    }
    return rows;
  }

  static void expectRows(const std::vector<std::string>& got, const std::vector<std::string>& expected) {
    EXPECT_EQ(got, expected) << "the grid holds" << lines(got) << "\nnot" << lines(expected);
  }

 private:
  static std::string lines(const std::vector<std::string>& rows) {
    std::string out;
    for (const std::string& row : rows) out += "\n  " + row;
    return out;
  }
};

}  // namespace quintaro::testing
