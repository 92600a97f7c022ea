#include <cmath>

#include "board/hex_geometry.h"
#include "engine/actions/actions.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

constexpr double kSqrt3 = 1.7320508075688772;
/// The scroll moves at 800 points per second, plus a moment.
constexpr float kScrollPointsPerSecond = 800;
constexpr float kScrollExtraSeconds = 0.06f;

}  // namespace

void BubbleClear::autoMove() {
  if (!bubbleNode) return;
  int lowest = 0;
  for (int r = board::kRows - 1; r > 0 && lowest == 0; --r) {
    for (int c = 0; c < board::kColumns; ++c) {
      if (cellAt(r, c)) {
        lowest = r;
        break;
      }
    }
  }
  const board::HexGeometry g = geometry();
  const float d = g.diameter();
  const auto depth = static_cast<float>(d * static_cast<float>(lowest) * kSqrt3 / 2 + d);
  // Rows within the upper half stay at home; deeper ones put the lowest row's lower edge
  // 2D - 85 points above the middle of the screen.
  const float target = depth <= g.height() / 2 ? 0 : depth - g.height() / 2 + 2 * d;
  const float seconds =
      std::abs(target - bubbleNode->positionY()) / kScrollPointsPerSecond + kScrollExtraSeconds;
  engine::Weak<BubbleClear> board = engine::weakOf(this);
  bubbleNode->stopAllActions();
  bubbleNode->runAction(engine::sequence(engine::moveTo(seconds, {0, target}), engine::call([board] {
                                           if (engine::Ref<BubbleClear> b = board.lock())
                                             b->setWaitAnimation();
                                         })));
}

}  // namespace quintaro
