// The win cascade: confetti and a shake, the shots left fired as bonus balls that burst for a
// growing bonus, then fireworks, the fountain and the win popup.

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/label.h"
#include "engine/scene/director.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/popups/win_layer.h"
#include "level/rules/falling.h"
#include "level/screen/chapter.h"
#include "level/screen/game_scene.h"
#include "level/win/win_pacing.h"
#include "sdk/placements.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The level start's little-bomb picture, should it still stand.
constexpr int kBoosterPictureTag = 1;
constexpr int kConfettiSpeedMin = 500;
constexpr int kConfettiSpeedMax = 2500;
constexpr int kConfettiPieces = 50;
constexpr float kShakeStepSeconds = 0.05f;
/// The board's shake as the cascade starts, and the content layer's as the fountain rises; each
/// ends where it began.
constexpr std::array<engine::Vec2, 4> kBoardShake{{{0, 4}, {0, -8}, {4, 0}, {-4, 4}}};
constexpr std::array<engine::Vec2, 8> kScreenShake{
    {{0, 5}, {0, -10}, {5, 0}, {-5, 5}, {0, 5}, {0, -5}, {5, 0}, {-5, 0}}};
constexpr float kBonusStartSeconds = 0.3f;
constexpr float kBonusTickSeconds = 0.05f;
/// The bonus of the first ball is 10 x (this + 10).
constexpr int kBonusComboStart = 10;
constexpr int kBonusComboStep = 10;

constexpr int kBonusBallZ = 998;
constexpr float kBonusBallSpeed = 1500;
constexpr float kBonusBurstSeconds = 0.5f;
constexpr int kBonusLabelZ = 200;
constexpr float kBonusLabelScale = 0.7f;
constexpr float kBonusLabelSeconds = 0.9f;
constexpr float kBonusLabelRise = 100;

constexpr float kFountainDelaySeconds = 1;
constexpr float kWinPopupDelaySeconds = 1.5f;
constexpr int kPetTrack = 1;
constexpr int kShooterTrack = 0;

/// What the confetti and the bonus balls are made of. Nothing in the game collides with bit 4.
constexpr engine::PhysicsMaterial kBouncy{.density = 1, .restitution = 1, .friction = 0.5f};
constexpr engine::Vec2 kShapeOffset{1, 1};
constexpr uint32_t kBallCategory = 1;
constexpr uint32_t kSpareCategory = 4;

engine::Size visibleSize() {
  return engine::Director::instance().visibleSize();
}

engine::Ref<engine::FiniteAction> shake(std::span<const engine::Vec2> moves) {
  std::vector<engine::Ref<engine::FiniteAction>> steps;
  for (engine::Vec2 move : moves) steps.push_back(engine::moveBy(kShakeStepSeconds, move));
  return engine::sequence(steps);
}

/// Asks for an interstitial when this win is due one, by the wins since the title screen.
void offerInterstitial() {
  int highest = sdk_keys::kHighestLevel.get();
  int interval6 = kInterval6.get();
  int interval30 = kInterval30.get();
  engine::log::info("interval_6 : {} , interval_30 : {} ", interval6, interval30);
  if (!interstitialDue(highest, CommonTool::getInstance()->levelWinCounter, interval6, interval30)) return;
  SDKUtil& sdk = SDKUtil::getInstance();
  sdk.addUserEvent("event", "interstitial_request");
  if (sdk.hasInters()) sdk.addUserEvent("event", "interstitial_show");
  sdk.addInterstitialEvent(AD_SUCCESS);
}

}  // namespace

void BubbleClear::winAction() {
  offerInterstitial();
  if (engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock()) {
    screen->removeChildByTag(kBoosterPictureTag);
  }
  if (nextBall) nextBall->setVisible(false);
  if (thirdBall && CommonTool::getInstance()->preLevelPropSelected[0]) thirdBall->setVisible(false);

  engine::Size visible = visibleSize();
  float d = visible.width / 12;
  colouredRibbon({visible.width, d}, kPi / 2, 3 * kPi / 4, kConfettiSpeedMax, kConfettiSpeedMin,
                 kConfettiPieces);
  colouredRibbon({0, d}, kPi / 2, kPi / 4, kConfettiSpeedMax, kConfettiSpeedMin, kConfettiPieces);
  runAction(shake(kBoardShake));

  after(kBonusStartSeconds, [this] {
    comboCount = kBonusComboStart;
    schedule(
        kWinTimerKey, [this](float dt) { updateWin(dt); }, kBonusTickSeconds);
  });
}

void BubbleClear::updateWin(float /*dt*/) {
  // A revive or a late turn can leave the count below zero: that ends the cascade as 0 does.
  if (stepsLeft <= 0) {
    winFinale();
    return;
  }
  fireBonusBall();
}

void BubbleClear::fireBonusBall() {
  engine::Size visible = visibleSize();
  float d = visible.width / 12;
  engine::Ref<PopCell> ball =
      PopCell::createWithType(static_cast<char>('0' + engine::random::integer(1, 6)), -1, -1);
  AnimationPool::sizeCircleTo(*ball);
  ball->setPosition(visible.width / 2, d);
  addChild(ball, kBonusBallZ);

  if (engine::PhysicsWorld* world = runningPhysics()) {
    engine::Ref<engine::PhysicsBody> body = world->addBody(*ball);
    body->addShape(engine::PhysicsShape::circle(d / 2, kBouncy, kShapeOffset));
    body->setMass(1);
    body->setGravityEnabled(true);
    body->setCategoryBitmask(kBallCategory);
    body->setCollisionBitmask(kSpareCategory);
    // The balls fan out from 67.5 to 112.5 degrees and back as the shots count down.
    int g = stepsLeft % 10;
    float angle = 3 * kPi / 8 + static_cast<float>(std::abs(g - 5)) * (kPi / 4) / 5;
    body->setVelocity(engine::Vec2{std::cos(angle), std::sin(angle)} * kBonusBallSpeed);
  }
  --stepsLeft;
  if (stepsLabel) stepsLabel->setString(fmt::format("{}", stepsLeft));

  PopCell* flying = ball.get();
  ball->after(kBonusBurstSeconds, [this, flying] {
    engine::Ref<PopCell> held = engine::refOf(flying);
    comboCount += kBonusComboStep;
    engine::Vec2 at = flying->position();
    flying->clearBubble();
    // The bonus shows in large figures of the chapter's font instead of the ball's own label.
    flying->scorePopup->stopAllActions();
    flying->scorePopup->setVisible(false);
    auto label = engine::Label::createWithBitmapFont(
        chapterFontPath(level), fmt::format("{}", comboCount * 10), engine::TextAlign::Center);
    label->setPosition(at);
    label->setScale(kBonusLabelScale);
    addChild(label, kBonusLabelZ);
    label->runAction(engine::sequence(engine::moveBy(kBonusLabelSeconds, {0, kBonusLabelRise}),
                                      engine::hide(), engine::removeSelf()));
  });
}

void BubbleClear::winFinale() {
  if (bubbleNode) bubbleNode->setVisible(false);
  stepsLeft = -1;
  unschedule(kWinTimerKey);
  engine::Ref<GameScene> screen = AnimationPool::getInstance().liveGameScene.lock();
  if (screen && screen->comboOverlay) screen->comboOverlay->setVisible(true);
  if (petSpine) petSpine->addAnimation(kPetTrack, "gaoxing", true);
  if (shooter) shooter->addAnimation(kShooterTrack, "gaoxing", true);
  fireWork();

  after(kFountainDelaySeconds, [this] {
    if (engine::Ref<engine::Node> content = AnimationPool::getInstance().liveGameContentLayer.lock()) {
      content->runAction(shake(kScreenShake));
    }
    if (fountainSpine) {
      fountainSpine->setVisible(true);
      fountainSpine->setAnimation(0, "animation", false);
    }
  });
  if (hudRoot) hudRoot->setVisible(false);
  after(kWinPopupDelaySeconds, [this] { showWinPopup(); });
}

void BubbleClear::showWinPopup() {
  // Every win earns a star, also one that scored less than the first star asks.
  starsShown = std::max(starsShown, 1);
  if (!winLayer) return;
  winLayer->setVisible(true);
  winLayer->bubblesDropped = droppedCount;
  winLayer->birdsSaved = birdsFreedCount;
  winLayer->score = score;
  winLayer->stars = starsShown;
  winLayer->gameType = gameType;
  winLayer->reset();
  winLayer->showAction();
}

}  // namespace quintaro
