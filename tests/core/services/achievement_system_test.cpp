/*
 * Exercises daily tasks, graded achievements and map page counters through the shared
 * AchievementSystem, with the store behind it as the common state. The tests write stored values
 * directly, call the system, and compare what it reports with what is stored.
 */
#include "core/services/achievement_system.h"

#include "services_test.h"

namespace quintaro {
namespace {

using AchievementTest = testing::ServicesTest;

AchievementSystem& achievements() {
  return *AchievementSystem::getInstance();
}

TEST_F(AchievementTest, TaskProgressStopsAtItsTarget) {
  // From 10, adding 6 would give 16, but the target of 12 caps it.
  kDailyTasks[TASK_GET_WATER].progress.set(10);
  achievements().addTask(TASK_GET_WATER, 6);
  EXPECT_EQ(achievements().getTaskInformation(TASK_GET_WATER).progress, 12);
  // A stored 13 is already past the target; the add must neither raise it nor pull it back to 12.
  kDailyTasks[TASK_GET_WATER].progress.set(13);
  achievements().addTask(TASK_GET_WATER, 1);
  EXPECT_EQ(kDailyTasks[TASK_GET_WATER].progress.get(), 13) << "at or past the target nothing is stored";

  achievements().addTask(TASK_USE_COLOR_PROP, 1);
  // Read by its literal key, because a changed spelling would lose the progress in existing saves.
  EXPECT_EQ(engine::Store::current().getInt("USE_COLOR_PORP_TASK", 0), 1);
  // Index 12 stands for no task: adding to it is harmless here and its information comes back with
  // target 0.
  achievements().addTask(12, 1);
  EXPECT_EQ(achievements().getTaskInformation(12).target, 0);
  EXPECT_EQ(achievements().getTaskInformation(TASK_DROP_BUBBLES).target, 500);
}

TEST_F(AchievementTest, ANewDayResetsTheTasksOnceAcrossTheYearsEndToo) {
  for (auto [year, month, day] : {std::tuple{2026, 6, 15}, std::tuple{2027, 1, 1}}) {
    setLocal(year, month, day, 8);
    // Leftover progress and a finished flag make the reset visible.
    kDailyTasks[TASK_SAVE_BIRDS].progress.set(7);
    kDailyTasks[TASK_SAVE_BIRDS].finished.set(true);
    EXPECT_TRUE(achievements().isNewDay());
    EXPECT_EQ(achievements().getTaskInformation(TASK_SAVE_BIRDS).progress, 0);
    EXPECT_FALSE(achievements().getTaskInformation(TASK_SAVE_BIRDS).finished);

    // January 1 is stored as day 0, which used to look like a day never recorded.
    achievements().addTask(TASK_SAVE_BIRDS, 4);
    // Twelve hours later on the same date, progress made since the reset must survive.
    setLocal(year, month, day, 20);
    EXPECT_FALSE(achievements().isNewDay());
    EXPECT_EQ(achievements().getTaskInformation(TASK_SAVE_BIRDS).progress, 4);
  }
}

TEST_F(AchievementTest, GradesGiveTheirTargetAndTheLimitClosesThem) {
  struct Case {
    int achievement;
    int grade;
    int target;
    int limit;
  };
  // At or past the limit the target stays at the last one: completed levels keep 200 at grades 6
  // and 9, and stars keep 480 at grade 3, the same as at grade 2. The grade itself is reported as
  // stored, not clamped.
  for (Case c : {Case{ACHIEVE_COMPLETE_LEVEL, 0, 10, 6}, Case{ACHIEVE_COMPLETE_LEVEL, 6, 200, 6},
                 Case{ACHIEVE_COMPLETE_LEVEL, 9, 200, 6}, Case{ACHIEVE_GET_STARS, 2, 480, 3},
                 Case{ACHIEVE_GET_STARS, 3, 480, 3}, Case{ACHIEVE_USE_PROPS, 4, 100, 5}}) {
    kGradedAchievements[static_cast<size_t>(c.achievement)].grade.set(c.grade);
    AchievementInformation info = achievements().getAchievementInformation(c.achievement);
    EXPECT_EQ(info.target, c.target) << c.achievement << " grade " << c.grade;
    EXPECT_EQ(info.lastGrade, c.limit);
    EXPECT_EQ(info.grade, c.grade);
    EXPECT_EQ(info.type, c.achievement);
  }
}

TEST_F(AchievementTest, ProgressStopsAtTheCurrentTargetButLoginsAreCountedWithoutEnd) {
  // Grade 1 has a target of 240, so 200 + 100 stops there. Moving to grade 2 raises the target to
  // 480 and keeps the progress, so the next 100 gives 340.
  kGradedAchievements[ACHIEVE_GET_STARS].grade.set(1);
  achievements().addAchievement(ACHIEVE_GET_STARS, 200);
  achievements().addAchievement(ACHIEVE_GET_STARS, 100);
  EXPECT_EQ(achievements().getAchievementInformation(ACHIEVE_GET_STARS).progress, 240);
  kGradedAchievements[ACHIEVE_GET_STARS].grade.set(2);
  achievements().addAchievement(ACHIEVE_GET_STARS, 100);
  EXPECT_EQ(achievements().getAchievementInformation(ACHIEVE_GET_STARS).progress, 340);

  // Logins have target 0, which here means no cap; treating it as a real target would hold the
  // count at 0.
  for (int i = 0; i < 3; ++i) achievements().addAchievement(ACHIEVE_LOGIN, 1);
  EXPECT_EQ(kLoginAchievement.get(), 3);
  AchievementInformation login = achievements().getAchievementInformation(ACHIEVE_LOGIN);
  EXPECT_EQ(login.type, ACHIEVE_LOGIN);
  EXPECT_EQ(login.target, 0);
}

TEST_F(AchievementTest, PageCountersReadTheirOwnKeys) {
  // A page with nothing stored reads as zero in its four counters.
  Level_TARGET_SYSTEM fresh = achievements().getLevelSystemWithType(1);
  EXPECT_EQ(fresh.star + fresh.finish + fresh.starHaveGet + fresh.levelHaveGet, 0);
  engine::Store& store = engine::Store::current();
  // The page number is part of the key, and four different values would reveal two counters being
  // swapped.
  store.setInt("map_2_star", 31);
  store.setInt("map_2_finish", 12);
  store.setInt("map_2_star_have_get", 2);
  store.setInt("map_2_level_have_get", 1);
  Level_TARGET_SYSTEM page = achievements().getLevelSystemWithType(2);
  EXPECT_EQ(page.star, 31);
  EXPECT_EQ(page.finish, 12);
  EXPECT_EQ(page.starHaveGet, 2);
  EXPECT_EQ(page.levelHaveGet, 1);
}

}  // namespace
}  // namespace quintaro
