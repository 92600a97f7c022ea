/*
 * Runs the chest as a chain of timed steps, where each step sets up the next. initWithCoin holds
 * the grant, builds the nodes and starts the flight; when the growth ends, the claim button
 * appears, and nothing moves on until it is tapped. claim settles the held grant at once and then
 * only plays the reward's animation, whose last callbacks shrink the layer and call finish. All
 * visible parts hang under layer_, so a single scale action can shrink them together.
 */
#include "level/popups/box_layer.h"

#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/skeleton.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kChestSkeleton = "Animations/box/skeleton.json";
constexpr std::string_view kChestAtlas = "Animations/box/skeleton.atlas";
constexpr std::string_view kBurst = "jiangli";
constexpr int kBurstLoop = 1;
constexpr std::string_view kClaimPicture = "CSBs/Shangdian/anniu.png";
constexpr std::string_view kClaimWord = "CSBs/Chengjiu/lin.png";

constexpr float kChestScale = 0.3f;
constexpr int kChestZ = 10;
// Shorter than kGrowSeconds: the chest reaches the middle after 0.5 s and goes on growing there
// for another 0.5 s.
constexpr float kFlySeconds = 0.5f;
constexpr float kGrowSeconds = 1;
constexpr float kBurstScale = 2;
constexpr float kClaimBelow = 300;
constexpr float kClaimGrow = 0.5f;
// As long as kRewardWait, so that the sound falls on the moment the reward starts to grow. Change
// the two together.
constexpr float kSoundDelay = 1;
constexpr int kRewardZ = 1000;
constexpr float kRewardAbove = 100;
constexpr engine::Vec2 kLabelAt{40, -20};
constexpr float kRewardWait = 1;
constexpr float kRewardRise = 200;
constexpr float kRewardRiseSeconds = 0.5f;
constexpr float kRewardScale = 1.5f;
constexpr float kRewardHold = 1;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

engine::Ref<BoxLayer> BoxLayer::createWithCoin(REWARD_TYPE type, int amount, engine::Vec2 from) {
  auto chest = engine::make<BoxLayer>();
  if (!chest->initWithCoin(type, amount, from)) return nullptr;
  return chest;
}

bool BoxLayer::initWithCoin(REWARD_TYPE type, int amount, engine::Vec2 from) {
  rewardType = type;
  rewardAmount = amount;
  startPosition = from;
  // Held before any node is built, with the type and amount copied into the callback, so that the
  // grant does not depend on this layer's fields when it is made.
  grant_ = holdGrant([type, amount] { grantReward({type, amount}); });

  engine::Size visible = engine::Director::instance().visibleSize();
  engine::Vec2 centre{visible.width / 2, visible.height / 2};
  layer_ = engine::Layer::create();
  layer_->setContentSize(visible);
  addChild(layer_, 0);

  chestSpine = engine::Skeleton::create(kChestSkeleton, kChestAtlas);
  chestSpine->setScale(kChestScale);
  chestSpine->setPosition(from);
  chestSpine->setAnimation(0, "daiji", true);
  layer_->addChild(chestSpine, kChestZ);

  auto burst = engine::Armature::create(kBurst);
  burst->setPosition(from);
  // Starts at nothing and swells to twice its size behind the chest, which has the higher z.
  burst->setScale(0);
  layer_->addChild(burst, 0);
  burst->play(kBurstLoop);

  claimButton = engine::ui::Button::create(kClaimPicture, kClaimPicture);
  claimButton->setName("boxClaim");  // so that a script finds it as a player sees it
  claimButton->setPosition(visible.width / 2, visible.height / 2 - kClaimBelow);
  claimButton->setVisible(false);
  claimButton->setScale(0);
  auto word = engine::Sprite::create(kClaimWord);
  engine::Size size = claimButton->contentSize();
  word->setPosition(size.width / 2, size.height / 2);
  claimButton->addChild(word, 1);
  layer_->addChild(claimButton, kChestZ + 1);
  onChoice(*claimButton, [this] { claim(); });

  // The chest and the burst share one path and one flight time, so the burst stays behind the
  // chest all the way.
  engine::BezierConfig path = CommonTool::getBezierWay(from, centre);
  chestSpine->runAction(engine::spawn(engine::bezierTo(kFlySeconds, path), engine::scaleTo(kGrowSeconds, 1)));
  burst->runAction(
      engine::spawn(engine::bezierTo(kFlySeconds, path), engine::scaleTo(kGrowSeconds, kBurstScale)));
  // Waits for the growth, the longer of the two actions. The button is therefore hidden during the
  // flight and reaches full size about 1.5 s after the start.
  after(kGrowSeconds, [this] {
    chestSpine->setAnimation(0, "tiaodong", true);
    claimButton->setVisible(true);
    claimButton->runAction(engine::scaleTo(kClaimGrow, 1));
  });
  return true;
}

void BoxLayer::claim() {
  claimButton->setVisible(false);
  chestSpine->setAnimation(0, "kaigai", false);
  // Made at the tap, ahead of the animation, so that what the player owns does not depend on the
  // roughly three seconds that follow: 1 s of waiting, 0.5 s of rising, 1 s of holding and 0.5 s
  // of shrinking.
  makeGrant(grant_);
  after(kSoundDelay, [] { playSound(kRewardSound); });

  GetReward reward{rewardType, rewardAmount};
  auto holder = engine::Node::create();
  // The chest has landed by the time the button can be tapped, so this is 100 above the middle of
  // the screen.
  holder->setPosition(chestSpine->position() + engine::Vec2{0, kRewardAbove});
  holder->setScale(0);
  layer_->addChild(holder, kRewardZ);
  holder->addChild(rewardPicture(rewardType), 1);
  auto label = rewardCountLabel(reward);
  label->setPosition(kLabelAt);
  label->setScale(0.5f);
  holder->addChild(label, 1);
  holder->runAction(engine::sequence(engine::delay(kRewardWait),
                                     engine::spawn(engine::scaleTo(kRewardRiseSeconds, kRewardScale),
                                                   engine::moveBy(kRewardRiseSeconds, {0, kRewardRise})),
                                     engine::delay(kRewardHold), engine::call([this] {
                                       SDKUtil::getInstance().addInterstitialEvent(AD_GIFT);
                                       // Scales layer_ and not the popup itself; finish runs from
                                       // this action once everything has shrunk to nothing.
                                       layer_->runAction(
                                           engine::sequence(engine::scaleTo(kShrinkSeconds, 0),
                                                            engine::call([this] { finish(); })));
                                     })));
}

// Removes the chest before posting, so that observers of the notification find it already off the
// screen.
void BoxLayer::finish() {
  auto self = engine::refOf(this);  // kept alive to the end of the call
  removeFromParent();
  engine::NotificationCenter::instance().post(kLibaoClose);
}

}  // namespace quintaro
