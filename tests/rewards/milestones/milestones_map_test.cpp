// The map's way into the star milestones: after a first win, while a milestone of the page waits.

#include <gtest/gtest.h>

#include "core/entry/start_layer.h"
#include "core/services/global_schedule.h"
#include "rewards/milestones/milestones_test.h"

namespace quintaro::testing {
namespace {

using MilestonesAfterAWin = MilestonesTest;

TEST_F(MilestonesAfterAWin, AWaitingMilestoneOpensAndClosingItOpensTheNextLevel) {
  // Past the free gift, the pet offer and the first free spin, so that the chain reaches them.
  store().setBool("libao_maoxian_haveget", true);
  store().setBool("EstelSaleLayer_show", false);
  store().setBool("firstSpin", false);
  GlobalSchedule::reset();
  store().setInt("map_5_star", 80);
  store().setInt("map_5_star_have_get", 1);
  store().setInt("rateTimes", 2);
  store().setInt("Coin", 0);

  store().setInt("CURR_LEVEL", 172);
  store().setInt("LEVEL_172_STAR", 3);
  enterMap(LEVEL_TYPE_FIRST_WIN, 172, 3);
  seconds(3.6f);
  ASSERT_FALSE(blocked());
  auto popup = shownPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->localZOrder(), ChengJiuDaoJuLayer::kZ);
  EXPECT_EQ(popup->wonLevel, 172);
  EXPECT_EQ(popup->pageIndex, 4);
  EXPECT_EQ(opened<StartLayer>(), 0);
  EXPECT_EQ(store().getInt("rateTimes", 0), 2);
  seconds(0.6f);

  EXPECT_EQ(state(*popup, 0), "claimed");
  ASSERT_EQ(state(*popup, 1), "ready");
  tapNode(claimButton(*popup, 1));
  EXPECT_EQ(store().getInt("Coin", 0), 600);
  EXPECT_EQ(store().getInt("map_5_star_have_get", 0), 2);
  seconds(3);

  tapNode(*popup->closeButton);
  seconds(0.6f);
  EXPECT_EQ(opened<ChengJiuDaoJuLayer>(), 0);
  auto next = std::dynamic_pointer_cast<StartLayer>(map->childByTag(StartLayer::kMapTag));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->level, 173);
  EXPECT_EQ(store().getInt("rateTimes", 0), 3);
}

}  // namespace
}  // namespace quintaro::testing
