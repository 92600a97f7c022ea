/*
 * Looks the card's extra up in a small table and, on a match, puts a reward popup on the live game
 * screen before calling the board method named in that row. An extra with no row falls through the
 * loop and changes nothing.
 */
#include "level/guide/prop_closing.h"

#include <array>

#include "core/services/animation_pool.h"
#include "core/ui/get_reward_layers.h"
#include "level/board/bubble_clear.h"
#include "level/guide/spotlight.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

constexpr int kGrantedProps = 3;

struct PropGrant {
  CardExtra extra;
  REWARD_TYPE reward;
  /// Loads the prop's ball as its button does; on the prop's own tutorial level it costs nothing.
  void (BubbleClear::*load)();
};

constexpr std::array kGrants{
    PropGrant{CardExtra::ColourProp, REWARD_PROP_COLOR, &BubbleClear::useColor},
    PropGrant{CardExtra::BombProp, REWARD_PROP_BOMB, &BubbleClear::bombColor},
    PropGrant{CardExtra::VineProp, REWARD_PROP_VINE, &BubbleClear::vineColor},
};

}  // namespace

void closeWithProp(BubbleClear& board, CardExtra extra) {
  for (const PropGrant& grant : kGrants) {
    if (grant.extra != extra) continue;
    // With no live game screen the popup is skipped, but the ball below is still loaded.
    if (auto screen = AnimationPool::getInstance().liveGameScene.lock()) {
      screen->addChild(GetRewardLayers::createWithType(grant.reward, kGrantedProps, REWARD_SHOW_PROPBAR),
                       kGuideCardZ);
    }
    (board.*grant.load)();
  }
}

}  // namespace quintaro
