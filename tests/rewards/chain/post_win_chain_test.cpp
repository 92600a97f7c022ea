// Back on the map after a first win, the chain opens one popup: the first of its steps that
// applies, in a fixed order. Walking a level's wins one after another, with what each popup leaves
// behind, shows every step and that each one comes before all that follow it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/rewards/milestones/cheng_jiu_dao_ju_layer.h"
#include "core/services/common_tool.h"
#include "core/services/global_schedule.h"
#include "engine/scene/shown.h"
#include "engine/store/store.h"
#include "map/map_screen_test.h"

namespace quintaro::testing {
namespace {

class PostWinChain : public MapScreenTest {
 protected:
  static engine::Store& store() { return engine::Store::current(); }

  /// The map after the first win of `level`, once the chain has run.
  void winFirst(int level) {
    store().setInt("CURR_LEVEL", level);
    store().setInt("LEVEL_" + std::to_string(level) + "_STAR", 3);
    enterMap(LEVEL_TYPE_FIRST_WIN, level, 3);
    seconds(3.6f);
  }
  /// The popups on the map, each as its class and its tag ("GiftsLayer 9", "RateLayer -").
  std::string popups() const {
    std::string shown;
    for (const auto& child : map->children()) {
      auto* popup = dynamic_cast<engine::Shown*>(child.get());
      if (!popup || popup->shownKind() != engine::Shown::Kind::Popup) continue;
      if (!shown.empty()) shown += ", ";
      shown +=
          popup->className() + " " + (child->tag() == engine::kNoTag ? "-" : std::to_string(child->tag()));
      EXPECT_EQ(child->localZOrder(), 10000) << popup->className();
    }
    return shown;
  }
  ChengJiuDaoJuLayer& milestones() const {
    for (const auto& child : map->children()) {
      if (auto* found = dynamic_cast<ChengJiuDaoJuLayer*>(child.get())) return *found;
    }
    throw std::runtime_error("no milestone popup");
  }
  int rateTimes() const { return store().getInt("rateTimes", 0); }
};

TEST_F(PostWinChain, EachWinOfANinthLevelOpensTheNextStepUntilThePreLevelPopup) {
  // After level 29 every step may apply: the free gift not taken, the pet offer never shown, the
  // slot machine never opened by itself, a milestone of 40 stars waiting, no rating yet.
  store().setInt("map_1_star", 40);
  store().setInt("rateTimes", 5);
  GlobalSchedule::reset();

  winFirst(29);
  EXPECT_EQ(popups(), "GiftsLayer 9") << "the free adventure gift";
  EXPECT_TRUE(store().getBool("EstelSaleLayer_show", true)) << "nothing of a later step is done";
  EXPECT_TRUE(store().getBool("firstSpin", true));
  EXPECT_EQ(rateTimes(), 5);
  store().setBool("libao_maoxian_haveget", true);

  winFirst(29);
  EXPECT_EQ(popups(), "EstelSaleLayer 10") << "the pet offer";
  EXPECT_FALSE(store().getBool("EstelSaleLayer_show", true));
  EXPECT_TRUE(store().getBool("firstSpin", true));

  winFirst(29);
  EXPECT_EQ(popups(), "SpinLayer 3") << "the slot machine's first opening";
  EXPECT_FALSE(store().getBool("firstSpin", true));
  EXPECT_TRUE(store().getBool("Spin_Button_Visible", false));
  EXPECT_GE(GlobalSchedule::getPlayTimes(), 1200) << "with its first spin free";

  winFirst(29);
  EXPECT_EQ(popups(), "SpinLayer 3") << "the slot machine, while its free spin is ready";
  GlobalSchedule::reset();

  winFirst(29);
  EXPECT_EQ(popups(), "ChengJiuDaoJuLayer -") << "the star milestone";
  EXPECT_EQ(milestones().wonLevel, 29) << "so that its close opens the next level";
  EXPECT_EQ(rateTimes(), 5);
  store().setInt("map_1_star_have_get", 1);

  winFirst(29);
  EXPECT_EQ(popups(), "RateLayer -") << "the rating prompt";
  EXPECT_EQ(rateTimes(), 0);
  store().setBool("hasRate", true);

  winFirst(29);
  EXPECT_EQ(popups(), "StartLayer 1") << "the next level's pre-level popup";
  EXPECT_EQ(rateTimes(), 1);
}

TEST_F(PostWinChain, AfterLevelFiveTheSignInComesAfterTheGiftAndBeforeAMilestone) {
  store().setInt("map_1_star", 40);
  store().setInt("rateTimes", 5);
  GlobalSchedule::reset();
  ASSERT_TRUE(CommonTool::isDailyReady());

  winFirst(5);
  EXPECT_EQ(popups(), "GiftsLayer 9");
  store().setBool("libao_maoxian_haveget", true);

  winFirst(5);
  EXPECT_EQ(popups(), "DailyLayer 4") << "the seven-day sign-in";
  EXPECT_EQ(rateTimes(), 6);

  store().setBool("dailyGuide", false);
  winFirst(5);
  EXPECT_EQ(popups(), "ChengJiuDaoJuLayer -")
      << "the star milestone, once the sign-in may not open by itself";
  EXPECT_EQ(rateTimes(), 6);
  store().setInt("map_1_star_have_get", 1);

  winFirst(5);
  EXPECT_EQ(popups(), "StartLayer 1");
  EXPECT_EQ(rateTimes(), 7);
}

}  // namespace
}  // namespace quintaro::testing
