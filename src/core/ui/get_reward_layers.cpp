/*
 * Grants rewards and plays the celebration for them on timed action sequences. A create call
 * stores the reward and picks one of three shows: a single icon, a bundle one item after another,
 * or a chest that waits for its claim button. The first two grant before they draw anything and
 * leave through closeAfter; the chest holds its grant until claim. Every show ends in finish,
 * which takes the popup out and tells the listeners. The delays are separate constants that have
 * to add up, so a change to one step usually means changing the closing time too.
 */
#include "core/ui/get_reward_layers.h"

#include <utility>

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

namespace quintaro {
namespace {

constexpr std::string_view kBurst = "jiangli";
constexpr int kBurstLoop = 1;
constexpr std::string_view kCornerBadge = "spinSale.png";
constexpr engine::Vec2 kCornerPoint{100, 100};
constexpr float kPropBarY = 250;
constexpr engine::Vec2 kLivesFromTopLeft{40, 64};

constexpr float kFadeSeconds = 0.1f;
constexpr float kFlySeconds = 0.5f;

// A single reward.
constexpr float kSingleStep = 0.1f;
constexpr float kSingleHold = 1.5f;
constexpr float kSingleBurstHold = 1.8f;
// The icon's whole run: three steps of 0.1, a hold of 1.5 and a flight of 0.5 make 2.3 seconds.
// The burst takes the same, 1.8 + 0.5.
constexpr float kSingleClose = 2.3f;
constexpr engine::Vec2 kSingleLabelAt{40, -20};

// A bundle shown item after item.
constexpr float kItemSpacing = 1.5f;
constexpr float kItemHold = 1;
constexpr float kItemBurstHold = 1.3f;
// Item i starts at 1.5 * i and runs 0.3 + 1 + 0.5 = 1.8 seconds, so the last of n ends at 1.5 * n
// + 0.3. Closing at 1.8 * n is never earlier for one item or more: with three, the last ends at
// 4.8 and the popup closes at 5.4.
constexpr float kBundleSecondsPerItem = 1.8f;
constexpr engine::Vec2 kItemLabelAt{90, 10};

// The chest.
constexpr std::string_view kChestSkeleton = "Animations/box/skeleton.json";
constexpr std::string_view kChestAtlas = "Animations/box/skeleton.atlas";
constexpr std::string_view kClaimPicture = "CSBs/Shangdian/anniu.png";
constexpr std::string_view kClaimWord = "CSBs/Chengjiu/lin.png";
constexpr float kChestScale = 0.3f;
constexpr float kChestGrow = 0.3f;
constexpr float kClaimBelow = 300;
constexpr float kClaimGrow = 0.5f;
constexpr float kChestItemsAbove = 300;
constexpr float kChestEdge = 100;
constexpr float kChestSoundStep = 0.5f;
constexpr float kChestItemWait = 1;
constexpr float kChestItemStep = 0.3f;
constexpr float kChestItemGrow = 0.2f;
constexpr float kChestItemScale = 1.5f;
constexpr float kChestCloseWait = 3;
constexpr float kChestShrink = 0.3f;
constexpr engine::Vec2 kChestLabelAt{0, -40};
constexpr int kChestItemZ = 2000;
constexpr int kChestZ = 10;

engine::Size visible() {
  return engine::Director::instance().visibleSize();
}
engine::Vec2 centre() {
  engine::Size v = visible();
  return {v.width / 2, v.height / 2};
}

/// The reward burst behind an icon: turns on, then shrinks away to the target.
void addBurst(engine::Node& parent, float hold, engine::Vec2 target) {
  auto burst = engine::Armature::create(kBurst);
  burst->setPosition(centre());
  parent.addChild(burst, 0);
  burst->play(kBurstLoop);
  burst->runAction(
      engine::sequence(engine::delay(hold),
                       engine::spawn(engine::scaleTo(kFlySeconds, 0), engine::moveTo(kFlySeconds, target)),
                       engine::removeSelf()));
}

}  // namespace

engine::Ref<GetRewardLayers> GetRewardLayers::createWithType(REWARD_TYPE type, int count, int displayMode) {
  auto popup = engine::make<GetRewardLayers>();
  // The init methods here always return true; null can come only from an override that refuses.
  if (!popup->initWithType(type, count, displayMode)) return nullptr;
  return popup;
}

engine::Ref<GetRewardLayers> GetRewardLayers::createWithType(RewardBundle bundle, int displayMode) {
  auto popup = engine::make<GetRewardLayers>();
  if (!popup->initWithVecter(std::move(bundle), displayMode)) return nullptr;
  return popup;
}

// The chest mode and unknown values give the centre, where the icons already are, so they shrink
// on the spot.
engine::Vec2 GetRewardLayers::flyTarget(int mode) {
  engine::Size v = visible();
  switch (mode) {
    case REWARD_SHOW_CORNER:
      return kCornerPoint;
    case REWARD_SHOW_PROPBAR:
      return {v.width / 2, kPropBarY};
    case REWARD_SHOW_LIVES:
      return {kLivesFromTopLeft.x, v.height - kLivesFromTopLeft.y};
    default:
      return centre();
  }
}

// The mode decides only the badge and the target here: a single reward is never put in a chest,
// even with REWARD_SHOW_CHEST.
bool GetRewardLayers::initWithType(REWARD_TYPE type, int count, int mode) {
  singleType = type;
  singleCount = count;
  displayMode = mode;
  // Lets the fade in closeAfter, which runs on the popup alone, reach the icons and labels below
  // it.
  setCascadeOpacity(true);
  addCornerBadge();
  initUI();
  return true;
}

bool GetRewardLayers::initWithVecter(RewardBundle bundle, int mode) {
  rewardBundle = std::move(bundle);
  displayMode = mode;
  setCascadeOpacity(true);
  if (mode == REWARD_SHOW_CHEST) {
    initVectorBoxUI();
  } else {
    addCornerBadge();
    initBundle();
  }
  return true;
}

void GetRewardLayers::addCornerBadge() {
  if (displayMode != REWARD_SHOW_CORNER) return;
  // The badge is looked up by frame name, so the sheets are loaded first.
  loadRewardSheets();
  auto badge = engine::Sprite::createWithFrameName(kCornerBadge);
  badge->setPosition(kCornerPoint);
  addChild(badge);
}

void GetRewardLayers::initUI() {
  playSound(kRewardSound);
  GetReward reward{singleType, singleCount};
  // Granted before the show starts, so a popup that goes early costs the player nothing.
  grantReward(reward);
  engine::Vec2 target = flyTarget(displayMode);

  // The holder carries the pop and the flight, so the picture keeps its own scale and the label
  // moves along with it.
  auto holder = engine::Node::create();
  holder->setPosition(centre());
  holder->setScale(0);
  addChild(holder, 1);
  holder->addChild(rewardPicture(singleType), 1);
  countLabel = rewardCountLabel(reward);
  countLabel->setPosition(kSingleLabelAt);
  countLabel->setScale(0.5f);
  holder->addChild(countLabel, 1);
  holder->runAction(
      engine::sequence(engine::scaleTo(kSingleStep, 1.8f, 1.2f), engine::scaleTo(kSingleStep, 1.35f, 1.65f),
                       engine::scaleTo(kSingleStep, 1.5f), engine::delay(kSingleHold),
                       engine::spawn(engine::scaleTo(kFlySeconds, 0), engine::moveTo(kFlySeconds, target)),
                       engine::removeSelf()));
  addBurst(*this, kSingleBurstHold, target);
  closeAfter(kSingleClose);
}

void GetRewardLayers::initBundle() {
  // The whole bundle is granted up front, not item by item as the icons appear.
  for (GetReward reward : rewardBundle) grantReward(reward);
  engine::Vec2 target = flyTarget(displayMode);
  for (size_t i = 0; i < rewardBundle.size(); ++i) {
    GetReward reward = rewardBundle[i];
    // The sequence sets the picture's own scale, so that scale has to be part of every step. With
    // a picture scale of 0.8, b is 1.2.
    float b = kChestItemScale * rewardPictureScale(reward.type);
    auto picture = rewardPicture(reward.type);
    picture->setPosition(centre());
    picture->setScale(0);
    addChild(picture, 1);
    countLabel = rewardCountLabel(reward);
    countLabel->setPosition(kItemLabelAt);
    // Divided by b because the label inherits the picture's scale: once the picture settles at b,
    // the label shows at 0.5 for every reward type.
    countLabel->setScale(0.5f / b);
    picture->addChild(countLabel, 1);
    picture->runAction(engine::sequence(
        engine::delay(kItemSpacing * static_cast<float>(i)), engine::call([this, target] {
          playSound(kRewardSound);
          addBurst(*this, kItemBurstHold, target);
        }),
        engine::scaleTo(kSingleStep, 1.2f * b, 0.8f * b), engine::scaleTo(kSingleStep, 0.9f * b, 1.1f * b),
        engine::scaleTo(kSingleStep, b), engine::delay(kItemHold),
        engine::spawn(engine::scaleTo(kFlySeconds, 0), engine::moveTo(kFlySeconds, target)),
        engine::removeSelf()));
  }
  // An empty bundle waits zero seconds, so the popup fades and closes straight away.
  closeAfter(kBundleSecondsPerItem * static_cast<float>(rewardBundle.size()));
}

void GetRewardLayers::initVectorBoxUI() {
  RewardBundle bundle = rewardBundle;
  // The grant captures its own copy of the bundle and not the popup, so it does not depend on the
  // popup's fields when it runs.
  chestGrant_ = holdGrant([bundle] {
    for (GetReward reward : bundle) grantReward(reward);
  });
  engine::Size v = visible();
  // Everything the chest shows hangs on this one layer, so that claim can shrink it all away with
  // a single action.
  chestLayer_ = engine::Layer::create();
  chestLayer_->setContentSize(v);
  addChild(chestLayer_, 0);

  chestSpine = engine::Skeleton::create(kChestSkeleton, kChestAtlas);
  chestSpine->setScale(kChestScale);
  chestSpine->setPosition(centre());
  chestSpine->setAnimation(0, "daiji", true);
  chestLayer_->addChild(chestSpine, kChestZ);

  auto burst = engine::Armature::create(kBurst);
  burst->setPosition(centre());
  burst->setScale(0);
  chestLayer_->addChild(burst, 0);
  burst->play(kBurstLoop);
  burst->runAction(engine::spawn(engine::scaleTo(kChestGrow, 2),
                                 engine::bezierTo(kChestGrow, CommonTool::getBezierWay(centre(), centre()))));

  claimButton = engine::ui::Button::create(kClaimPicture, kClaimPicture);
  claimButton->setName("rewardClaim");  // so that a script finds it as a player sees it
  claimButton->setPosition(v.width / 2, v.height / 2 - kClaimBelow);
  // Hidden and at scale 0 until the chest has grown for 0.3 seconds; the callback below then shows
  // it and lets it grow.
  claimButton->setVisible(false);
  claimButton->setScale(0);
  auto word = engine::Sprite::create(kClaimWord);
  engine::Size button = claimButton->contentSize();
  word->setPosition(button.width / 2, button.height / 2);
  claimButton->addChild(word, 1);
  chestLayer_->addChild(claimButton, kChestZ + 1);
  onChoice(*claimButton, [this] { claim(); });

  chestSpine->runAction(engine::sequence(engine::scaleTo(kChestGrow, 1), engine::call([this] {
                                           chestSpine->setAnimation(0, "tiaodong", true);
                                           claimButton->setVisible(true);
                                           claimButton->runAction(engine::scaleTo(kClaimGrow, 1));
                                         })));
}

void GetRewardLayers::claim() {
  claimButton->setVisible(false);
  chestSpine->setAnimation(0, "kaigai", false);
  // Made before the items are drawn, so the reward does not hang on the show reaching its end.
  makeGrant(chestGrant_);
  engine::Size v = visible();
  // Zero for an empty bundle, but the division by n happens only inside the loop, which then does
  // not run.
  auto n = static_cast<float>(rewardBundle.size());
  for (size_t i = 0; i < rewardBundle.size(); ++i) {
    GetReward reward = rewardBundle[i];
    auto fi = static_cast<float>(i);
    auto holder = engine::Node::create();
    holder->setPosition(centre());
    holder->setScale(0);
    chestLayer_->addChild(holder, kChestItemZ);
    holder->addChild(rewardPicture(reward.type), 1);
    countLabel = rewardCountLabel(reward);
    countLabel->setPosition(kChestLabelAt);
    countLabel->setScale(0.5f / (kChestItemScale * rewardPictureScale(reward.type)));
    holder->addChild(countLabel, 1);
    holder->after(kChestSoundStep * fi, [] { playSound(kRewardSound); });
    // The width between the two edges is cut into n equal cells, and each item goes to the middle
    // of its own. On a width of 800 with three items the cells are 200 wide and the items land at
    // x = 200, 400 and 600.
    engine::Vec2 spot{kChestEdge + (v.width - 2 * kChestEdge) / n * (fi + 0.5f),
                      v.height / 2 + kChestItemsAbove};
    holder->runAction(engine::sequence(
        engine::delay(kChestItemWait + kChestItemStep * fi),
        engine::spawn(engine::scaleTo(kChestItemGrow, kChestItemScale), engine::moveTo(kFlySeconds, spot))));
  }
  // The wait grows with the bundle so that the last item can be seen. With three items it lands at
  // 1 + 0.6 + 0.5 = 2.1 seconds, and the layer starts to shrink at 3.9.
  chestLayer_->runAction(engine::sequence(engine::delay(kChestCloseWait + kChestItemStep * n),
                                          engine::scaleTo(kChestShrink, 0),
                                          engine::call([this] { finish(); })));
}

void GetRewardLayers::closeAfter(float seconds) {
  runAction(engine::sequence(engine::delay(seconds), engine::fadeOut(kFadeSeconds),
                             engine::call([this] { finish(); })));
}

void GetRewardLayers::finish() {
  // Keeps the removal and the notification to one time, however often this is called.
  if (finished_) return;
  finished_ = true;
  auto self = engine::refOf(this);  // kept alive to the end of the call
  removeFromParent();
  // Posted after the removal, so listeners find the popup already out of its parent.
  engine::NotificationCenter::instance().post(kLibaoClose);
}

}  // namespace quintaro
