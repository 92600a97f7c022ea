/*
 * Splits an amount into coin sprites that leave one after another and curve towards the counter.
 * flyCoin holds a grant for its coin and schedules the flight; land makes that grant, bumps the
 * counter's coin and rewrites the label from the stored balance. The store and the label thus
 * climb together, coin by coin, until the layer's fixed lifetime ends.
 */
#include "level/popups/fly_coin_layer.h"

#include <fmt/format.h>

#include "core/ui/design_size.h"
#include "core/ui/reward_types.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/flyCoinLayer.csb";
constexpr std::string_view kCoinFrame = "Coin.png";
constexpr float kCoinScale = 0.75f;
/// The counter sits this far under the top of the visible area.
constexpr float kCounterBelowTop = 90;
/// The coins aim at the counter's coin: from the counter's position, less its width, plus these.
constexpr engine::Vec2 kLandingOffset{100, 80};
constexpr float kControlSpread = 300;
constexpr float kControlRise = 30;
constexpr float kBump = 1.1f;
constexpr float kBumpSeconds = 0.05f;

}  // namespace

engine::Ref<FlyCoinLayer> FlyCoinLayer::createWithCoin(int amount, engine::Vec2 from) {
  auto layer = engine::make<FlyCoinLayer>();
  if (!layer->initWithCoin(amount, from)) return nullptr;
  return layer;
}

bool FlyCoinLayer::initWithCoin(int amount, engine::Vec2 from) {
  coinAmount = amount;
  startPosition = from;
  openLayout(kLayout, {.open = {}, .close = {}, .openSound = {}});
  // Held on its first frame: the layout is still, only the coins move.
  timeline().pauseAt(0);

  counter_ = child("Button_4");
  counterCoin_ = child("coin_22");
  // Read before any coin lands, since land scales the node and needs its resting size to return
  // to.
  coinScale_ = counterCoin_->scale();
  counterLabel_ = child<engine::Label>("BitmapFontLabel_1");
  float h = engine::Director::instance().visibleSize().height;
  // The last term takes off half of the height beyond the design height: on a view 100 taller than
  // the design, the counter is set to h - 90 - 50.
  counter_->setPositionY(h - kCounterBelowTop - (h - kDesignHeight) / 2);
  counterLabel_->setString(fmt::format("{}", kCoinBalance.get()));

  // Integer division: 50 sends five coins, 57 also five, and less than 10 none. The counter must
  // be in place by now, because flyCoin aims at its position.
  for (int i = 0; i < amount / kCoinsPerPicture; ++i) flyCoin(i);
  // Coin i lands about 0.05 * i + 1 s after the start. For 100 coins of balance the last of ten
  // lands at 1.45 s; for 1000 the last would need 5.95 s, so the later ones are credited when the
  // layer goes.
  after(kLifetime, [this] { removeFromParent(); });
  return true;
}

void FlyCoinLayer::flyCoin(int index) {
  int grant = holdGrant([] { kCoinBalance.add(kCoinsPerPicture); });
  auto coin = engine::Sprite::createWithFrameName(kCoinFrame);
  coin->setScale(kCoinScale);
  coin->setPosition(startPosition);
  addChild(coin);

  engine::Vec2 at = counter_->position();
  engine::Vec2 end{at.x - counter_->contentSize().width + kLandingOffset.x, at.y + kLandingOffset.y};
  engine::Vec2 c1{startPosition.x + engine::random::real(-kControlSpread, kControlSpread),
                  startPosition.y + kControlRise};
  engine::Vec2 c2{startPosition.x + engine::random::real(-kControlSpread, kControlSpread),
                  startPosition.y + kControlRise};
  // A plain pointer is enough, as the action runs on the coin itself. A counted reference in the
  // coin's own action would make the coin hold itself.
  engine::Node* node = coin.get();
  coin->runAction(engine::sequence(engine::delay(kCoinSpacing * static_cast<float>(index)),
                                   engine::ease::sineIn(engine::bezierTo(kFlightSeconds, {c1, c2, end})),
                                   engine::call([this, node, grant] { land(*node, grant); })));
}

void FlyCoinLayer::land(engine::Node& coin, int grant) {
  makeGrant(grant);
  // Landings are 0.05 s apart, as long as a bump lasts. Stopping the old bump and scaling from
  // coinScale_ keeps overlapping bumps from adding up.
  counterCoin_->stopAllActions();
  counterCoin_->setScale(kBump * coinScale_);
  counterCoin_->runAction(engine::scaleTo(kBumpSeconds, coinScale_));
  counterLabel_->setString(fmt::format("{}", kCoinBalance.get()));
  // Comes last, since the removal may free the coin.
  coin.removeFromParent();
}

}  // namespace quintaro
