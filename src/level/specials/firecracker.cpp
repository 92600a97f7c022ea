#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/ui/pooled_effect.h"
#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/render/motion_streak.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/specials/special_steps.h"

namespace quintaro {
namespace {

constexpr float kFirecrackerSettleSeconds = 1.4f;
constexpr int kFirecrackerZ = 100;
constexpr int kFireworks = 3;
constexpr std::array<std::string_view, kFireworks> kFlares{"baizhur.png", "baozhuy.png", "baozhub.png"};
/// The fireworks and their trails fly above everything on the grid node.
constexpr int kFireworkZ = 200000;
constexpr int kTrailZ = 199999;
/// A carrier is tagged this far above its leader, which is tagged this far above the counter.
constexpr int kLeaderTagBase = 1000;
constexpr int kCarrierTagBase = 2000;
constexpr int kFlareZ = 100;
constexpr int kFlareTag = 100;
constexpr int kSparkZ = 200;
constexpr int kSparkTag = 200;
constexpr float kFlightSeconds = 1.0f;
/// The spark and its trail follow the leader this far behind.
constexpr float kFollowSeconds = 0.05f;
constexpr float kFirecrackerStaySeconds = 0.5f;
/// The spark's burst shows this long after it lands before it goes back to the pool.
constexpr float kBurstSeconds = 1.0f;
constexpr float kTrailFadeSeconds = 0.5f;
constexpr float kTrailStroke = 30;
/// The path's tension: below zero the curve swings wide of its points.
constexpr float kPathTension = -1;

/// A pick: index floor(r × (n - 1)), so a list of two or more never gives its last entry.
PopCell* takePick(std::vector<PopCell*>& list) {
  auto index = static_cast<size_t>(engine::random::systemDraw() * static_cast<double>(list.size() - 1));
  PopCell* picked = list[index];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return picked;
}

float uniformBetween(float low, float high) {
  return low < high ? engine::random::real(low, high) : low;
}

/// The four points of a firework's way: the firecracker, two random bends kept on the screen
/// when the firecracker sits near an edge, and the target.
std::vector<engine::Vec2> fireworkPath(engine::Vec2 from, float screenHeight, engine::Size visible,
                                       engine::Vec2 to) {
  const float w = visible.width;
  const float h = visible.height;
  auto xBetween = [&](float spread) {
    return uniformBetween(from.x - spread > 0 ? from.x - spread : 0, std::min(from.x + spread, w));
  };
  engine::Vec2 first{xBetween(100), uniformBetween(screenHeight - 100 > 0 ? from.y - 100 : 0,
                                                   screenHeight + 100 > h ? h : from.y + 300)};
  engine::Vec2 second{xBetween(200), uniformBetween(screenHeight - 200 > 0 ? from.y : 0,
                                                    screenHeight + 200 > h ? h : from.y + 100)};
  return {from, first, second, to};
}

Animations* sparkOf(const engine::Node& carrier) {
  return dynamic_cast<Animations*>(carrier.childByTag(kSparkTag).get());
}

/// The spark catches on its carrier, which sets off after the leader with a trail behind it.
void lightFirework(BubbleClear& board, const engine::Weak<engine::Node>& carrierHandle,
                   const std::vector<engine::Vec2>& path) {
  engine::Ref<engine::Node> carrier = carrierHandle.lock();
  if (!carrier) return;
  const engine::Color3B tint = randomColor(0, 255);
  engine::Ref<Animations> spark = takeEffect(EFF_FIREWORK, *carrier, {}, kSparkZ);
  spark->setTag(kSparkTag);
  spark->setColor(tint);
  if (spark->mainParticles) {
    spark->mainParticles->setVisible(true);
    spark->mainParticles->resetSystem();
  }
  engine::Ref<engine::MotionStreak> trail =
      engine::MotionStreak::create(kTrailFadeSeconds, 1, kTrailStroke, tint, "steak_huojian.png");
  trail->setPosition(carrier->position());
  board.bubbleNode->addChild(trail, kTrailZ);
  trail->runAction(
      engine::sequence(engine::cardinalSplineTo(kFlightSeconds, path, kPathTension), engine::removeSelf()));
  carrier->runAction(engine::cardinalSplineTo(kFlightSeconds, path, kPathTension));
}

/// The firework bursts on its target, if it `hits` it: a special goes off, any other cell is hit.
void landFirework(BubbleClear& board, const engine::Weak<engine::Node>& carrierHandle,
                  const engine::Weak<PopCell>& targetHandle, bool hits) {
  if (engine::Ref<engine::Node> carrier = carrierHandle.lock()) {
    if (Animations* spark = sparkOf(*carrier)) {
      spark->playAction();
      if (spark->mainParticles) spark->mainParticles->setVisible(false);
    }
    carrier->removeChildByTag(kFlareTag);
  }
  engine::Ref<PopCell> target = targetHandle.lock();
  if (!hits || !target || isGone(*target)) return;
  // A special that goes off leaves by its own effect: cleared as well, a bomb would vanish
  // without its blast and a vine row without its vines.
  if (target->hasAction) {
    board.doAction(*target);
    return;
  }
  board.hitCell(*target, ClearSound::loud);
}

/// The burst is over: the spark goes back to the pool and the carrier and its leader leave.
void endFirework(BubbleClear& board, const engine::Weak<engine::Node>& carrierHandle,
                 const engine::Weak<engine::Node>& leaderHandle) {
  if (engine::Ref<engine::Node> carrier = carrierHandle.lock()) {
    if (Animations* spark = sparkOf(*carrier)) {
      if (spark->mainParticles) spark->mainParticles->setVisible(false);
      spark->setTag(engine::kNoTag);
      spark->setColor(engine::colors::kWhite);
      giveBack(*spark);
    }
    std::erase(board.fuseSprites, carrier);
    carrier->removeFromParent();
  }
  if (engine::Ref<engine::Node> leader = leaderHandle.lock()) leader->removeFromParent();
}

}  // namespace

void BubbleClear::findBaoZhu(PopCell& landed) {
  if (!landed.isPlainColor) return;
  for (const engine::Ref<PopCell>& near : getNear6Pop(landed)) {
    // One that another effect has claimed is set off by that effect's hit.
    if (near->cellType == 'b' && !near->hasIce && !near->lockClosed && !near->isBusy) doBaozhu(*near);
  }
}

void BubbleClear::doBaozhu(PopCell& firecracker) {
  engine::Ref<PopCell> held = engine::refOf(&firecracker);
  turnCleared = true;
  firecracker.setLocalZOrder(kFirecrackerZ);
  firecracker.doBaoZhu();
  emptySlot(firecracker);
  settleTime = std::max(settleTime, kFirecrackerSettleSeconds);

  FreeCells reachable = freeCells(*this);
  // A cell taken from the screen's list stays in the whole grid's, so it may be picked again.
  std::vector<engine::Ref<PopCell>> targets;
  for (int k = 0; k < kFireworks; ++k) {
    if (!reachable.onScreen.empty()) {
      targets.push_back(engine::refOf(takePick(reachable.onScreen)));
    } else if (!reachable.anywhere.empty()) {
      targets.push_back(engine::refOf(takePick(reachable.anywhere)));
    }
  }

  const engine::Vec2 from = firecracker.position();
  const float screenHeight = firecracker.screenY();
  for (size_t k = 0; k < targets.size(); ++k) {
    PopCell& target = *targets[k];
    emptySlot(target);
    const std::vector<engine::Vec2> path =
        fireworkPath(from, screenHeight, engine::Director::instance().visibleSize(), target.position());

    engine::Ref<engine::Node> leader = engine::Node::create();
    leader->setPosition(from);
    bubbleNode->addChild(leader, kFireworkZ, fireworkTagCounter + kLeaderTagBase);
    engine::Ref<engine::Node> carrier = engine::Node::create();
    carrier->setPosition(from);
    carrier->addChild(engine::Sprite::create(kFlares[k]), kFlareZ, kFlareTag);
    bubbleNode->addChild(carrier, kFireworkZ, fireworkTagCounter + kCarrierTagBase);
    fuseSprites.push_back(carrier);
    ++fireworkTagCounter;
    leader->runAction(engine::cardinalSplineTo(kFlightSeconds, path, kPathTension));

    engine::Weak<engine::Node> carrierHandle = carrier;
    engine::Weak<engine::Node> leaderHandle = leader;
    engine::Weak<PopCell> targetHandle = engine::weakOf(&target);
    // A cell picked twice is hit by the first of its fireworks only; the other bursts on nothing.
    const bool hits = std::find(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(k),
                                targets[k]) == targets.begin() + static_cast<std::ptrdiff_t>(k);
    after(kFollowSeconds, [this, carrierHandle, path] { lightFirework(*this, carrierHandle, path); });
    after(kFollowSeconds + kFlightSeconds, [this, carrierHandle, targetHandle, hits] {
      landFirework(*this, carrierHandle, targetHandle, hits);
    });
    after(kFollowSeconds + kFlightSeconds + kBurstSeconds,
          [this, carrierHandle, leaderHandle] { endFirework(*this, carrierHandle, leaderHandle); });
  }

  afterOn(*this, kFirecrackerStaySeconds, firecracker, [](PopCell& cell) { cell.noVoiceClear(); });
}

}  // namespace quintaro
