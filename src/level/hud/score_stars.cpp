// The score bar and the stars that fly to it as each star score is reached.

#include <array>

#include "engine/actions/actions.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/hud/hud_layout.h"

namespace quintaro {
namespace {

constexpr int kFlyingStarZ = 10000;
/// The third star starts larger than the first two.
constexpr float kSmallStarStart = 0.1f;
constexpr float kLastStarStart = 0.8f;
constexpr float kStarFlightSeconds = 1;
constexpr float kStarTurnDegrees = 1080;

/// Flies star `star` (1 to 3) from the middle of the screen to its mark, where it stays.
void flyStar(BubbleClear& board, int star) {
  engine::Size visible = engine::Director::instance().visibleSize();
  float w = visible.width;
  float h = visible.height;
  bool last = star == 3;
  auto flying = engine::Sprite::create("ScoreStar.png");
  // In the bar's space, whose origin is near the top of the screen.
  flying->setPosition(w / 2, -h / 2);
  flying->setScale(last ? kLastStarStart : kSmallStarStart);
  board.topBar->addChild(flying, kFlyingStarZ);
  engine::BezierConfig way{.control1 = {w * (last ? 0.75f : 0.25f), -h / 2 - 100},
                           .control2 = {last ? w : 0, -h / 4},
                           .end = {starMarkX(board, star), kStarMarkY}};
  flying->runAction(engine::sequence(
      engine::scaleTo(0.2f, 1), engine::scaleTo(0.2f, 0.8f), engine::delay(0.3f),
      engine::ease::sineIn(engine::spawn(engine::bezierTo(kStarFlightSeconds, way),
                                         engine::rotateBy(kStarFlightSeconds, kStarTurnDegrees),
                                         engine::scaleTo(kStarFlightSeconds, 0.2f))),
      engine::scaleTo(0.1f, 0.25f), engine::scaleTo(0.1f, 0.2f)));
}

}  // namespace

float starMarkX(const BubbleClear& board, int star) {
  float w = engine::Director::instance().visibleSize().width;
  float bar = board.scoreBar->contentSize().width;
  if (star >= 3) return w / 2 + bar / 2;
  auto score = static_cast<float>(star == 1 ? board.starScore1 : board.starScore2);
  return w / 2 - bar / 2 + bar * score / static_cast<float>(board.starScore3);
}

void BubbleClear::updateProgress() {
  scoreBar->setPercentage(static_cast<float>(score) / static_cast<float>(starScore3) * 100);
  const std::array<int, 3> thresholds{starScore1, starScore2, starScore3};
  while (starsShown < 3 && score >= thresholds[static_cast<size_t>(starsShown)]) {
    ++starsShown;
    flyStar(*this, starsShown);
  }
}

}  // namespace quintaro
