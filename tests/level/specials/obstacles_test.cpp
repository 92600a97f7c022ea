// Clouds, colour changers, eggs and bats, as landings and clears wear them away.

#include <string>
#include <vector>

#include "board/hex_geometry.h"
#include "level/specials/specials_test.h"

namespace quintaro::testing {
namespace {

using ObstaclesTest = SpecialsTest;

TEST_F(ObstaclesTest, ALandingBlowsTheCloudsOffItsNeighboursEvenWhenNothingClears) {
  play({.rows = {"111111111111", "11111111111"},
        .extras = {{.row = 1, .col = 4, .type = "cloud"},
                   {.row = 1, .col = 5, .type = "cloud"},
                   {.row = 1, .col = 9, .type = "cloud"}},
        .scriptedBalls = "22"});
  board::Slot landing = shootInto(1, 5);
  frames(1);
  board::SlotList near = board::near6Pop(landing);
  for (int col : {4, 5, 9}) {
    bool beside = false;
    for (board::Slot s : near) beside = beside || (s.row == 1 && s.col == col);
    EXPECT_EQ(at(1, col)->hasCloud, !beside) << "column " << col;
  }
  settleAndCheck();
}

TEST_F(ObstaclesTest, AColourChangerTakesTheColourOfAClearedNeighbourButNotOfARainbowBall) {
  play({.rows = {"11c00000000D"}, .extras = {}, .scriptedBalls = "12"});
  shootInto(0, 1);
  seconds(0.2f);
  EXPECT_TRUE(board().colorChangePending);
  EXPECT_FALSE(board().changedCells.empty());
  settleAndCheck();
  EXPECT_EQ(code(0, 2), '1');

  play({.rows = {"c0001111000D"}, .extras = {}, .scriptedBalls = "Z2"});
  board::Slot landing = shootInto(0, 0);
  ASSERT_EQ(landing.row, 1);
  ASSERT_EQ(landing.col, 0);
  settleAndCheck();
  EXPECT_EQ(code(0, 0), 'c');
}

TEST_F(ObstaclesTest, ABallBreaksTheEggsBesideItUnlessLockedOrIced) {
  struct Case {
    const char* extra;
    bool breaks;
  };
  for (const Case& c : {Case{"", true}, Case{"lock", false}, Case{"ice", false}}) {
    SCOPED_TRACE(c.extra);
    LevelSpec plan{.rows = {"1e111111111D"}, .extras = {}, .scriptedBalls = "22"};
    if (*c.extra) plan.extras.push_back({.row = 0, .col = 1, .type = c.extra});
    play(plan);
    engine::Ref<PopCell> egg = held(0, 1);
    shootInto(0, 1);
    EXPECT_EQ(at(0, 1) == nullptr, c.breaks);
    // The landing's push-out shake outlasts a turn in which nothing else happens.
    seconds(0.5f);
    settleAndCheck();
    EXPECT_EQ(egg->parent() == nullptr, c.breaks);
  }
}

TEST_F(ObstaclesTest, ACutOffBatFliesToAFreeSlotBesideABubbleThatStillHangs) {
  // The ball clears the 2s that hold up the bat's bubble; the lone 3 and the bird still hang.
  play({.rows = {"22000300000D", "3"},
        .extras = {{.row = 1, .col = 0, .type = "bat"}},
        .scriptedBalls = "24"});
  engine::Ref<PopCell> bat = held(1, 0);
  shootInto(0, 1);
  settleAndCheck();
  ASSERT_NE(bat->parent(), nullptr) << "a bat is not dropped";
  EXPECT_TRUE(bat->hasBat);
  const std::vector<board::Slot> places{{0, 4}, {0, 6}, {1, 4}, {1, 5}, {0, 10}, {1, 10}};
  bool placed = false;
  for (board::Slot s : places) placed = placed || at(s.row, s.col) == bat.get();
  EXPECT_TRUE(placed) << "the bat's bubble sits at (" << bat->row << ", " << bat->col << ")";
  EXPECT_EQ(bat->position(), board().getPositionWithBubbleNode(bat->row, bat->col));
}

TEST_F(ObstaclesTest, ABatShakenOnItsWayComesToRestInItsNewSlot) {
  // The bat flies off while the ball's own shake still runs, and a second shake (a spirit landing
  // beside it) catches it on its way: it must neither stay stuck shaking nor come home to the point
  // where the shake caught it.
  play({.rows = {"22000300000D", "3"},
        .extras = {{.row = 1, .col = 0, .type = "bat"}},
        .scriptedBalls = "24"});
  engine::Ref<PopCell> bat = held(1, 0);
  shootInto(0, 1);
  for (int frame = 0; frame < 600 && !bat->batFlying; ++frame) frames(1);
  ASSERT_TRUE(bat->batFlying) << "the bat never flew";
  seconds(0.4f);
  ASSERT_TRUE(bat->batFlying);
  board().doShootShakeAction(*bat);
  settleAndCheck();
  ASSERT_EQ(at(bat->row, bat->col), bat.get());
  EXPECT_EQ(bat->position(), board().getPositionWithBubbleNode(bat->row, bat->col));
  EXPECT_FALSE(bat->isShaking) << "and shakes again with the next landing";
}

TEST_F(ObstaclesTest, ABatWithNoBubbleToHangFromTakesAFreeTopSlotOrGoes) {
  struct Case {
    std::string top;
    bool stays;
    bool claimed;  // by an effect that meant to take it later
  };
  for (const Case& c : {Case{"11111111111", true, false}, Case{"111111111111", false, false},
                        Case{"111111111111", false, true}}) {
    SCOPED_TRACE(c.top + (c.claimed ? ", claimed" : ""));
    play({.rows = {c.top, "", "3"}, .extras = {{.row = 2, .col = 0, .type = "bat"}}, .scriptedBalls = "22"});
    ASSERT_TRUE(untilReady());
    engine::Ref<PopCell> bat = held(2, 0);
    bat->isBusy = c.claimed;
    board().forEachCell([](PopCell& cell) { cell.setHanging(false); });
    board().doBat(*bat);
    EXPECT_EQ(at(2, 0), nullptr);
    EXPECT_EQ(at(0, 11) == bat.get(), c.stays);
    seconds(0.9f);
    EXPECT_EQ(bat->isBusy, !c.stays) << "with no free slot at all it is cleared";
    if (c.stays) {
      EXPECT_EQ(bat->position(), board().getPositionWithBubbleNode(0, 11));
    }
    settleAndCheck();
  }
}

}  // namespace
}  // namespace quintaro::testing
