#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/achievement_system.h"
#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "engine/animation/skeleton.h"
#include "engine/render/label.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/rules/falling.h"
#include "level/rules/pet_keys.h"
#include "level/screen/game_scene.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr int kBirdGoal = 1;
constexpr float kReMatchSettleSeconds = 0.3f;
/// How long the turn end waits for the turntables, rockets and locks to finish turning.
constexpr float kObstacleSeconds = 0.6f;
/// A re-match clears only when at least this many cells are marked.
constexpr int kSmallestReMatch = 3;
/// Energy at which the pet's skill is ready.
constexpr int kPetFullEnergy = 7;
/// Clearing turns in a row from which the combo overlay darkens the screen.
constexpr int kComboOverlayStreak = 5;
/// The pets by `PetType`: the elf reacts with its own animations.
constexpr int kElf = 3;
constexpr int kPetReactionTrack = 1;
/// Once the goal is reached, the cells left vanish one row after another, this far apart.
constexpr float kWinRowSeconds = 0.02f;

/// What the end of a shot with a prop ball reports, by prop: colour, bomb, vine.
struct PropShot {
  std::string_view event;
  TaskType task;
};
constexpr std::array kPropShots{
    PropShot{.event = "colorledBallUse2", .task = TASK_USE_COLOR_PROP},
    PropShot{.event = "bigBombUse", .task = TASK_USE_BOMB_PROP},
    PropShot{.event = "vineUse", .task = TASK_USE_VINE_PROP},
};

}  // namespace

void BubbleClear::updateOverAtion(float dt) {
  if (!turnRunning || obstacleWait_) return;
  if (settleTime > 0) {
    settleTime -= dt;
    return;
  }
  if (!ballLanded) return;
  settleTime = 0;
  if (colorChangePending) changeColorMatch();
  findBubbleToDrop();
  // The re-match or a bat raised the settle time again. The turn stays running, so this check
  // counts it down and comes back here; it never waits for something to restart it.
  if (settleTime > 0) return;
  if (!shotTurnOpen_) {
    // An effect woke the check after its shot's turn had ended (a bat flying off late, a turntable's
    // aftermath): it has settled, and there is no second turn end for that shot.
    turnRunning = false;
    return;
  }
  if (obstaclesActed_) {
    finishTurn();
    return;
  }
  obstaclesActed_ = true;  // once a turn, however often the check comes back
  if (!endTurn()) {
    finishTurn();
    return;
  }
  obstacleWait_ = true;
  after(kObstacleSeconds, [this] { endTurnAfterObstacles(); });
}

void BubbleClear::endTurnAfterObstacles() {
  obstacleWait_ = false;
  findBubbleToDrop();
  if (settleTime <= 0) finishTurn();
}

void BubbleClear::finishTurn() {
  turnRunning = false;
  obstaclesActed_ = false;
  overAction();
}

void BubbleClear::changeColorMatch() {
  colorChangePending = false;
  turnRunning = true;
  settleTime = std::max(settleTime, kReMatchSettleSeconds);

  // Forgotten once flooded: a changer recoloured by this re-match is recorded afresh.
  const std::vector<std::pair<float, float>> changed = std::exchange(changedCells, {});
  for (const auto& [row, col] : changed) {
    clearMatchVisited();
    if (PopCell* cell = cellAt(static_cast<int>(row), static_cast<int>(col))) matchBubbleToClear(*cell);
  }
  cleanNoMatch3();

  std::vector<engine::Ref<PopCell>> marked;
  forEachCell([&](PopCell& cell) {
    if (cell.inGroup) marked.push_back(engine::refOf(&cell));
  });
  if (marked.size() < static_cast<size_t>(kSmallestReMatch)) {
    clearInGroup();
    return;
  }
  // All at once, without a wave.
  for (const engine::Ref<PopCell>& cell : marked) {
    findIce(*cell);
    removeMatched(*cell);
  }
}

void BubbleClear::overAction() {
  shotTurnOpen_ = false;
  ++playRecord.turnEnds;
  pineconeUsed = false;
  waterN();
  // Marks left from this turn would count towards the next shot's group, whatever the goal.
  clearInGroup();
  refreshGoalCount();

  if (!levelWon && goalCount >= goalTotal) {
    clearBoardForWin();
  } else if (!levelWon) {
    if (turnCleared) {
      if (anyPetUnlocked()) ++petEnergy;
      ++comboCount;
      ++clearStreak;
      colorWeights.reset();
      if (petSpine) {
        const bool elf = CommonTool::getInstance()->selectedPet == kElf;
        if (petEnergy >= kPetFullEnergy) {
          petSpine->addAnimation(kPetReactionTrack, elf ? "kaixin" : "gaoxing", true);
        } else if (elf) {
          petSpine->setAnimation(kPetReactionTrack, "gaoxing", true);
          petSpine->addAnimation(kPetReactionTrack, "pingchang", true, 1);
        } else {
          petSpine->addAnimation(kPetReactionTrack, "gaoxing", false);
        }
      }
    } else {
      petEnergy = 0;
      comboCount = 0;
      clearStreak = 0;
      if (petSpine) petSpine->addAnimation(kPetReactionTrack, "shibai", false);
    }
    setTemperture(petEnergy);
    if (engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock()) {
      if (screen->comboOverlay) screen->comboOverlay->setVisible(clearStreak >= kComboOverlayStreak);
    }

    if (petEnergy >= kPetFullEnergy) {
      bringSkillBall();
    } else {
      addGoodUI();
      if (currentBall) currentBall->removeFromParent();
      for (size_t prop = 0; prop < kPropShots.size(); ++prop) {
        if (!propArmed[prop]) continue;
        // A prop shot costs no shot and moves no queue: the player shoots again at once.
        propArmed[prop] = false;
        backingPropShowUI(false);
        canShoot = true;
        SDKUtil::getInstance().addUserEvent("event", kPropShots[prop].event);
        AchievementSystem::getInstance()->addTask(kPropShots[prop].task, 1);
        return;
      }
      moveQueue();
      lowShotsPrompts();
    }
  }

  if (stepsLeft <= 0 && !levelWon) openReviveOffer();
  if (stepsLeft == 1) {
    if (nextBall) nextBall->setVisible(false);
    if (thirdBall && CommonTool::getInstance()->preLevelPropSelected[0]) thirdBall->setVisible(false);
  }
  autoMove();
}

void BubbleClear::refreshGoalCount() {
  if (gameType == kBirdGoal) {
    int birds = 0;
    forEachCell([&](PopCell& cell) {
      if (cell.isBird) ++birds;
    });
    goalCount = goalTotal - birds;
  }
  if (goalLabel) goalLabel->setString(fmt::format("{}/{}", goalCount, goalTotal));
}

void BubbleClear::clearBoardForWin() {
  ++playRecord.goalsReached;
  playSound("Sounds/allClear.mp3");
  forEachCell([&](PopCell& cell) {
    PopCell* leaving = &cell;
    cell.after(static_cast<float>(cell.row) * kWinRowSeconds,
               [leaving] { removeLeftCell(*leaving, ClearSound::silent); });
    emptySlot(cell);
  });
  levelWon = true;
  closePopupsForWin();
  after(kWinCascadeDelay, [this] { winAction(); });
}

}  // namespace quintaro
