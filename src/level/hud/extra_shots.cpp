// Extra shots flying in from the middle of the screen to the shots counter, however they were
// earned or bought.

#include "level/hud/extra_shots.h"

#include <fmt/format.h>

#include <utility>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/ui/touch_blocker.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/hud/hud_layout.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

/// Over everything on the game screen.
constexpr int kSignZ = 2000000;
constexpr std::string_view kBurst = "Plists/jichuxiaolizi.plist";
// Shorter than the hold, so the burst has removed itself before the sign starts to fly.
constexpr float kBurstSeconds = 1;
constexpr float kGrowSeconds = 0.1f;
constexpr float kHoldSeconds = 1.5f;
constexpr float kFlySeconds = 0.5f;
constexpr float kShrinkSeconds = 0.1f;
/// The index of the three-ball box among the pre-level props.
constexpr size_t kThreeBallProp = 0;
constexpr engine::Color3B kWhite{255, 255, 255};

engine::Vec2 screenMiddle() {
  engine::Size visible = engine::Director::instance().visibleSize();
  return {visible.width / 2, visible.height / 2};
}

}  // namespace

// Any of the balls may be missing. The third one stays as it is unless the three-ball box was
// chosen before the level.
void showWaitingBalls(BubbleClear& board) {
  if (board.currentBall) board.currentBall->setVisible(true);
  if (board.nextBall) board.nextBall->setVisible(true);
  if (board.thirdBall && CommonTool::getInstance()->preLevelPropSelected[kThreeBallProp]) {
    board.thirdBall->setVisible(true);
  }
}

// Reads stepsLeft, so a grant has to raise the number before calling this. Running actions are
// stopped and the label is made visible, because an action cut off midway could leave it hidden.
void showShotsCount(BubbleClear& board) {
  if (!board.stepsLabel) return;
  board.stepsLabel->setString(fmt::format("{}", board.stepsLeft));
  board.stepsLabel->setColor(kWhite);
  board.stepsLabel->stopAllActions();
  board.stepsLabel->setVisible(true);
}

// Everything hangs on one action sequence run by the sign, so the sign must stay on the screen
// until it ends: the last step gives the shots and lifts the touch blocker. With a live screen
// that comes 0.1 + 1.5 + 0.5 + 0.1 = 2.2 seconds after the call.
void flyInShots(const engine::Ref<engine::Node>& sign, float signScale,
                std::function<void(BubbleClear&)> grant) {
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  addTouchBlocker(*screen);
  // A sign that is already on the screen keeps its own z-order.
  if (sign->parent() != screen.get()) screen->addChild(sign, kSignZ);
  sign->setPosition(screenMiddle());
  sign->setScale(0);

  auto weakScreen = engine::weakOf(screen.get());
  auto burst = [weakScreen] {
    engine::Ref<GameScene> on = weakScreen.lock();
    if (!on) return;
    auto particles = engine::ParticleSystem::create(kBurst);
    particles->setScale(1);
    particles->setPosition(screenMiddle());
    on->addChild(particles, kSignZ);
    particles->runAction(engine::sequence(engine::delay(kBurstSeconds), engine::removeSelf()));
    playSound("Sounds/addten.mp3");
  };
  // The sign is held weakly because it owns the action that owns this closure; a strong handle
  // would make a cycle. The board is looked up only now, so the shots go to whichever board is
  // live at the end. They are given before the blocker goes, so no touch gets in between.
  auto end = [weakScreen, weakSign = engine::Weak<engine::Node>(sign), grant = std::move(grant)] {
    if (engine::Ref<BubbleClear> board = AnimationPool::getInstance().liveBoard.lock()) grant(*board);
    if (engine::Ref<GameScene> on = weakScreen.lock()) removeTouchBlocker(*on);
    if (engine::Ref<engine::Node> shown = weakSign.lock()) shown->removeFromParent();
  };
  sign->runAction(
      engine::sequence({engine::scaleTo(kGrowSeconds, signScale), engine::call(burst),
                        engine::delay(kHoldSeconds), engine::moveTo(kFlySeconds, stepsButtonPlace()),
                        engine::scaleTo(kShrinkSeconds, 0), engine::call(std::move(end))}));
}

}  // namespace quintaro
