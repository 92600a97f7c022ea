/*
 * Reads and advances the counters that the win popup and the world map draw on, holding none of
 * them itself: each value lives under a stored key. Task and achievement numbers arrive as plain
 * ints and become table rows through two bounds-checked lookups, so a number outside the tables
 * reads as zeros and adds nothing. Task and graded progress stops at its target. `isNewDay` has to
 * run before the first `addTask` of a day, because its reset wipes whatever was added earlier.
 */
#include "core/services/achievement_system.h"

#include <algorithm>

#include "core/services/calendar.h"

namespace quintaro {
namespace {

const DailyTask* taskOf(int task) {
  if (task < 0 || task >= static_cast<int>(kDailyTasks.size())) return nullptr;
  return &kDailyTasks[static_cast<size_t>(task)];
}

// `ACHIEVE_LOGIN` is 3 and the table has three rows, so it gives null here; the public methods
// deal with it before they ask.
const GradedAchievement* gradedOf(int achievement) {
  if (achievement < 0 || achievement >= static_cast<int>(kGradedAchievements.size())) return nullptr;
  return &kGradedAchievements[static_cast<size_t>(achievement)];
}

}  // namespace

AchievementSystem* AchievementSystem::_instance = nullptr;

AchievementSystem* AchievementSystem::getInstance() {
  if (!_instance) _instance = new AchievementSystem;
  return _instance;
}

bool AchievementSystem::isNewDay() {
  int today = calendar::today();
  // The day is stored as it is, so January 1 is 0: only a key that exists proves the reset ran.
  if (kLastLoginDay.exists() && kLastLoginDay.get() == today) return false;
  for (const DailyTask& task : kDailyTasks) task.progress.set(0);
  kLastLoginDay.set(today);
  for (const DailyTask& task : kDailyTasks) task.finished.set(false);
  return true;
}

TaskInformation AchievementSystem::getTaskInformation(int task) const {
  const DailyTask* t = taskOf(task);
  if (!t) return {};
  return {.target = t->target, .progress = t->progress.get(), .finished = t->finished.get()};
}

void AchievementSystem::addTask(int task, int n) {
  const DailyTask* t = taskOf(task);
  if (!t) return;
  int progress = t->progress.get();
  // `TASK_CLEAR_BUBBLES` has target 100: at 95, adding 10 stores 100 and the surplus is dropped.
  if (progress < t->target) t->progress.set(std::min(progress + n, t->target));
}

AchievementInformation AchievementSystem::getAchievementInformation(int achievement) const {
  if (achievement == ACHIEVE_LOGIN) return {.type = ACHIEVE_LOGIN};
  const GradedAchievement* a = gradedOf(achievement);
  if (!a) return {};
  int grade = a->grade.get();
  // `max` comes before the cast because a negative grade would turn into a huge `size_t`.
  // `ACHIEVE_GET_STARS` has three targets, so grade 3 gives min(3, 2) = 2 and keeps 480.
  size_t index = std::min(static_cast<size_t>(std::max(grade, 0)), a->targets.size() - 1);
  return {.target = a->targets[index],
          .progress = a->progress.get(),
          .grade = grade,
          .lastGrade = a->gradeLimit,
          .type = achievement};
}

void AchievementSystem::addAchievement(int achievement, int n) {
  if (achievement == ACHIEVE_LOGIN) {
    kLoginAchievement.add(n);
    return;
  }
  const GradedAchievement* a = gradedOf(achievement);
  if (!a) return;
  int target = getAchievementInformation(achievement).target;
  int progress = a->progress.get();
  // Progress at or above the target stays as it is until the grade moves on to a higher target.
  if (progress < target) a->progress.set(std::min(progress + n, target));
}

Level_TARGET_SYSTEM AchievementSystem::getLevelSystemWithType(int page) const {
  return {.star = kPageStars.get(page),
          .finish = kPageFinished.get(page),
          .starHaveGet = kPageStarsClaimed.get(page),
          .levelHaveGet = kPageLevelsClaimed.get(page)};
}

}  // namespace quintaro
