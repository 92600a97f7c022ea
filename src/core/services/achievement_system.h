#pragma once

#include <array>
#include <span>

#include "core/services/stored_key.h"

namespace quintaro {

/// The daily tasks; their progress starts again at 0 on each new calendar day.
enum TaskType {
  TASK_COMPLETE_LEVEL = 0,
  TASK_SAVE_BIRDS,
  TASK_GET_WATER,
  TASK_CLEAR_BUBBLES,
  TASK_USE_COLOR_PROP,
  TASK_USE_BOMB_PROP,
  TASK_USE_VINE_PROP,
  TASK_WATCH_VIDEO,
  TASK_PLAY_SLOT_MACHINE,
  TASK_BUY_PROPS,
  TASK_DROP_BUBBLES,
  TASK_COMPLETE_ALL,
};

/// The achievements: three with graded targets, and the count of sign-in claims.
enum AchievementType {
  ACHIEVE_COMPLETE_LEVEL = 0,
  ACHIEVE_GET_STARS,
  ACHIEVE_USE_PROPS,
  ACHIEVE_LOGIN,
};

struct TaskInformation {
  int target = 0;
  int progress = 0;
  bool finished = false;
};

/// `lastGrade` is the grade limit: an achievement is open while its grade is below it.
struct AchievementInformation {
  int target = 0;
  int progress = 0;
  int grade = 0;
  int lastGrade = 0;
  int type = 0;
};

/// The counters of one world-map page.
struct Level_TARGET_SYSTEM {
  /// Stars won on the page.
  int star = 0;
  /// Levels of the page won at least once.
  int finish = 0;
  /// Star milestones of the page already claimed.
  int starHaveGet = 0;
  /// Level milestones of the page already claimed.
  int levelHaveGet = 0;
};

struct DailyTask {
  StoredInt progress;
  /// Reset each new day; nothing sets it yet.
  StoredBool finished;
  int target = 0;
};

/// By `TaskType`. The colour-ball task's keys keep their old spelling ("PORP").
inline constexpr std::array<DailyTask, 12> kDailyTasks{{
    {{"COMPLETE_LEVEL_TASK", 0}, {"COMPLETE_LEVEL_FINISH", false}, 3},
    {{"SAVE_BIRDS_TASK", 0}, {"SAVE_BIRDS_FINISH", false}, 20},
    {{"GET_WATER_TASK", 0}, {"GET_WATER_FINISH", false}, 12},
    {{"CLEAR_BUBBLES_TASK", 0}, {"CLEAR_BUBBLES_FINISH", false}, 100},
    {{"USE_COLOR_PORP_TASK", 0}, {"USE_COLOR_PORP_FINISH", false}, 1},
    {{"USE_BOMB_PROP_TASK", 0}, {"USE_BOMB_PROP_FINISH", false}, 1},
    {{"USE_VINE_PROP_TASK", 0}, {"USE_VINE_PROP_FINISH", false}, 1},
    {{"WATCH_VIDEO_TASK", 0}, {"WATCH_VIDEO_FINISH", false}, 3},
    {{"PLAY_SLOT_MACHINE_TASK", 0}, {"PLAY_SLOT_MACHINE_FINISH", false}, 2},
    {{"BUY_PROPS_TASK", 0}, {"BUY_PROPS_FINISH", false}, 1},
    {{"DROP_BUBBLES_TASK", 0}, {"DROP_BUBBLES_FINISH", false}, 500},
    {{"COMPLETE_ALL_TASK", 0}, {"COMPLETE_ALL_FINISH", false}, 10},
}};

/// The calendar day of the last daily reset, the day itself (January 1 is 0).
inline constexpr StoredInt kLastLoginDay{"LastLoginDay", 0};

struct GradedAchievement {
  StoredInt progress;
  /// Grades already rewarded (the key is the progress key followed by "_DEGREE").
  StoredInt grade;
  /// The target of each grade; grades beyond the table keep the last one.
  std::span<const int> targets;
  /// The win popup offers the achievement while its grade is below this.
  int gradeLimit;
};

inline constexpr std::array kCompleteLevelTargets{10, 20, 40, 80, 120, 160, 200};
inline constexpr std::array kGetStarsTargets{120, 240, 480};
inline constexpr std::array kUsePropsTargets{20, 40, 60, 80, 100, 200};

/// By `AchievementType`, the graded ones. Their limits leave the last target of the first and the
/// third unoffered.
inline constexpr std::array<GradedAchievement, 3> kGradedAchievements{{
    {{"COMPLETE_LEVEL_ACHIEVE", 0}, {"COMPLETE_LEVEL_ACHIEVE_DEGREE", 0}, kCompleteLevelTargets, 6},
    {{"GET_STARS_ACHIEVE", 0}, {"GET_STARS_ACHIEVE_DEGREE", 0}, kGetStarsTargets, 3},
    {{"USE_PROPS_ACHIEVE", 0}, {"USE_PROPS_ACHIEVE_DEGREE", 0}, kUsePropsTargets, 5},
}};

/// Sign-in claims, without targets or grades.
inline constexpr StoredInt kLoginAchievement{"LOGIN_ACHIEVE", 0};

/// Per map page, numbered from 1.
inline constexpr StoredIntFamily kPageStars{"map_", "_star", 0};
inline constexpr StoredIntFamily kPageFinished{"map_", "_finish", 0};
inline constexpr StoredIntFamily kPageStarsClaimed{"map_", "_star_have_get", 0};
inline constexpr StoredIntFamily kPageLevelsClaimed{"map_", "_level_have_get", 0};

/// The daily task counters, the achievements and the per-page milestone counters, all kept in the
/// store. Game code adds to them as things happen; the win popup grades the achievements. The one
/// instance is made on first use and kept; used on the frame-loop thread.
class AchievementSystem {
 public:
  static AchievementSystem* getInstance();

  /// Starts the day's tasks again when the calendar day has changed, and says whether it did.
  bool isNewDay();
  /// All zero for a value outside the tasks.
  TaskInformation getTaskInformation(int task) const;
  /// Adds `n` to the task's progress, up to its target.
  void addTask(int task, int n);
  AchievementInformation getAchievementInformation(int achievement) const;
  /// Adds `n` to a graded achievement's progress, up to its current target; the login count has no
  /// limit.
  void addAchievement(int achievement, int n);
  Level_TARGET_SYSTEM getLevelSystemWithType(int page) const;

 private:
  AchievementSystem() = default;
  static AchievementSystem* _instance;
};

}  // namespace quintaro
