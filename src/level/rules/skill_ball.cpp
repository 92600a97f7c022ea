// The pet's skill ball: once the pet is fully charged, the turn end brings it in place of the next
// ball, with the skill's entrance in the middle of the screen. A bought charge shows the same
// entrance (hud/pet_meter.cpp).

#include <fmt/format.h>

#include <utility>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"
#include "level/hud/pet_skill.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

constexpr int kCurrentBallTag = 200000;
constexpr int kSkillBallZ = 998;
constexpr float kLauncherY = 270;

constexpr int kFlyingBallZ = 200000;
constexpr int kTitleZ = 200001;
constexpr int kBackdropZ = 199999;
constexpr float kFlyingBallScale = 2;
/// The ball waits in the middle of the screen, then flies to the launcher.
constexpr float kBallWaitSeconds = 1.5f;
constexpr float kBallFlightSeconds = 0.5f;

/// The title comes in, drifts past the middle and leaves on the other side, 100 points above it.
constexpr float kTitleRise = 100;
constexpr float kTitleFar = 200;
constexpr float kTitleNear = 10;
constexpr float kTitleStepSeconds = 0.1f;
constexpr float kTitleDriftSeconds = 2;
constexpr float kElfScale = 0.7f;
/// How far the elf leans in past the right edge.
constexpr float kElfLean = 100;

/// The title's way: in from `side` (1 the left, -1 the right), across the middle, out the other way.
engine::Ref<engine::FiniteAction> titleWay(engine::Vec2 middle, float side) {
  auto at = [middle, side](float dx) { return engine::Vec2{middle.x + side * dx, middle.y}; };
  return engine::sequence(
      engine::spawn(engine::fadeIn(kTitleStepSeconds), engine::moveTo(kTitleStepSeconds, at(-kTitleNear))),
      engine::moveTo(kTitleDriftSeconds, at(kTitleNear)), engine::moveTo(kTitleStepSeconds, at(0)),
      engine::spawn(engine::fadeOut(kTitleStepSeconds), engine::moveTo(kTitleStepSeconds, at(kTitleFar))),
      engine::removeSelf());
}

/// The elf's own entrance: a band of light behind the title and the elf peeking in from the right.
void elfEntrance(engine::Node& screen, engine::Vec2 middle, float width) {
  auto backdrop = engine::Sprite::create("BG/petBG.png");
  backdrop->setScale(width / backdrop->contentSize().width);
  backdrop->setPosition(middle);
  backdrop->setOpacity(0);
  screen.addChild(backdrop, kBackdropZ);
  backdrop->runAction(engine::sequence(engine::fadeIn(kTitleStepSeconds), engine::delay(kTitleDriftSeconds),
                                       engine::fadeOut(kTitleStepSeconds), engine::removeSelf()));

  auto elf = engine::Sprite::createWithFrameName("jinlingNPC.png");
  elf->setScale(kElfScale);
  elf->setAnchor({1, 0.5f});
  const engine::Vec2 outside{width + elf->contentSize().width, middle.y};
  elf->setPosition(outside);
  elf->setOpacity(0);
  screen.addChild(elf, kTitleZ);
  elf->runAction(engine::sequence(
      engine::spawn(engine::fadeIn(kTitleStepSeconds),
                    engine::moveTo(kTitleStepSeconds, {width + kElfLean, middle.y})),
      engine::delay(kTitleDriftSeconds), engine::moveTo(kTitleStepSeconds, outside), engine::removeSelf()));
}

}  // namespace

void BubbleClear::bringSkillBall() {
  // A prop ball shot this turn leaves prop mode; the ball set aside for it stays where it is.
  for (bool& armed : propArmed) {
    if (!armed) continue;
    armed = false;
    backingPropShowUI(true);
    canShoot = true;
    break;
  }
  // The skill shot costs no shot.
  ++stepsLeft;
  if (stepsLabel) stepsLabel->setString(fmt::format("{}", stepsLeft));
  canShoot = false;
  showSkillIntro([this] {
    canShoot = true;
    loadSkillBall();
  });
}

void BubbleClear::showSkillIntro(std::function<void()> arrived) {
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  const int pet = selectedPetType();
  const engine::Size visible = engine::Director::instance().visibleSize();
  const engine::Vec2 centre{visible.width / 2, visible.height / 2};

  auto ball = PopCell::createWithType(CommonTool::petSkillBallTypes[static_cast<size_t>(pet)], -1, -1);
  ball->setPosition(centre);
  ball->setScale(kFlyingBallScale);
  screen->addChild(ball, kFlyingBallZ);
  ball->runAction(engine::sequence(engine::delay(kBallWaitSeconds),
                                   engine::spawn(engine::moveTo(kBallFlightSeconds, {centre.x, kLauncherY}),
                                                 engine::scaleTo(kBallFlightSeconds, 1)),
                                   engine::call([board = engine::weakOf(this), arrived = std::move(arrived)] {
                                     if (board.lock()) arrived();
                                   }),
                                   engine::removeSelf()));

  const engine::Vec2 titleMiddle{centre.x, centre.y + kTitleRise};
  const float side = pet == kElfPetType ? -1.0f : 1.0f;
  auto title = engine::Sprite::createWithFrameName(kPetSkills[static_cast<size_t>(pet)].title);
  title->setPosition(titleMiddle.x - side * kTitleFar, titleMiddle.y);
  title->setOpacity(0);
  screen->addChild(title, kTitleZ);
  title->runAction(titleWay(titleMiddle, side));

  if (pet == kElfPetType) elfEntrance(*screen, titleMiddle, visible.width);
}

void BubbleClear::loadSkillBall() {
  const float w = engine::Director::instance().visibleSize().width;
  // The ball in the launcher is replaced, not kept.
  if (currentBall) currentBall->removeFromParent();
  currentBall =
      PopCell::createWithType(CommonTool::petSkillBallTypes[static_cast<size_t>(selectedPetType())], -1, -1);
  currentBall->setTag(kCurrentBallTag);
  currentBall->setPosition(w / 2, kLauncherY);
  addChild(currentBall, kSkillBallZ);
  refreshAimLine();
}

}  // namespace quintaro
