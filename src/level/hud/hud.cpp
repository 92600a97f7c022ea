// The level's heads-up display: the bars, the score with its bar and star marks, the goal and its
// counter, the settings button, the out-of-shots offers and the praise after a good turn.

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/services/stored_key.h"
#include "core/ui/loading_layers.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/hud/hud_layout.h"
#include "level/hud/level_sheet.h"
#include "level/screen/game_scene.h"
#include "sdk/placements.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kReviveByVideo = "video_fuhuo";

// Below the spotlight's dark at 100000 and the tutorial cards at 200000, so both of them cover the
// display.
constexpr int kHudZ = 30000;
constexpr int kBottomBarZ = 2000;
constexpr int kOfferZ = 1;
constexpr int kOnBarZ = 1000;
constexpr int kScoreBarZ = 200;
constexpr int kPraiseZ = 1000;

constexpr float kHudScale = 0.8f;
constexpr float kOfferScale = 0.7f;
constexpr float kOfferGlowScale = 1.4f;
/// Seconds for one turn of an offer's glow.
constexpr float kOfferGlowTurnSeconds = 5;
/// How far the bars wait outside the screen until the opening slides them in.
constexpr float kTopBarAbove = 100;
// Taken off the resting height: a bar 120 high would rest with its centre at 60 and starts at 60 -
// 150 = -90, its top edge 30 below the screen.
constexpr float kBottomBarBelow = 150;
constexpr float kBarY = 40;
// The goal of every game type but the bird game, where the birds on the board are counted instead.
constexpr int kWaterGoalTotal = 6;

struct Praise {
  std::string_view picture;
  std::string_view sound;
};
/// By praise grade 1 to 3.
constexpr std::array<Praise, 3> kPraise{{
    {"good.png", "Sounds/good.mp3"},
    {"nice.png", "Sounds/nice.mp3"},
    {"wonderfull.png", "Sounds/excellent.mp3"},
}};

// The glow turns from the start though hidden, so showing an offer only takes making it visible.
// At z 0 it lies behind the offer button, which is at z 1.
engine::Ref<engine::Sprite> turningGlow(engine::Node& parent, engine::Vec2 position) {
  auto glow = engine::Sprite::create("CSBs/Renwu/guang.png");
  glow->setPosition(position);
  glow->setScale(kOfferGlowScale);
  glow->setVisible(false);
  glow->runAction(engine::repeatForever(engine::rotateBy(kOfferGlowTurnSeconds, 360)));
  parent.addChild(glow, 0);
  return glow;
}

// The button starts hidden and without a touch handler; both are left to the caller.
engine::Ref<engine::ui::Button> offerButton(engine::Node& parent, std::string_view picture,
                                            engine::ui::PictureSource source, engine::Vec2 position) {
  auto button = engine::ui::Button::create(picture, {}, {}, source);
  button->setPosition(position);
  button->setScale(kOfferScale);
  button->setVisible(false);
  parent.addChild(button, kOfferZ);
  return button;
}

}  // namespace

// Gives a button its press animation and feedback without acting on the tap, so the caller handles
// Ended itself. The resting scale is passed in because buttons differ: the settings button rests
// at 0.8.
void pressAtScale(engine::ui::Widget& button, engine::ui::TouchEvent event, float restingScale) {
  if (LoadingLayers::isClosingCurtainUp()) return;
  if (event == engine::ui::TouchEvent::Began) {
    // A quick second press can come while the last animation still runs. Stopping it and restoring
    // the scale keeps the button from drifting away from its resting size.
    button.stopAllActions();
    button.setScale(restingScale);
    button.runAction(CommonTool::getInstance()->ButtonTouchBeginAction());
    CommonTool::buttonPress();
  } else if (event == engine::ui::TouchEvent::Ended) {
    button.runAction(CommonTool::ButtonTouchEndAction());
    CommonTool::buttonUp();
  }
}

// Builds the display in an order that matters. The game screen must be live and the cells already
// on the board, since birds are counted here. The root comes first because the bars, the buttons
// and the offers hang on it, and the level's shots are read before changeBallUI prints them.
void BubbleClear::initUI() {
  StarScores stars = starScoresFor(level);
  starScore1 = stars.star1;
  starScore2 = stars.star2;
  starScore3 = stars.star3;

  engine::Size visible = engine::Director::instance().visibleSize();
  float w = visible.width;
  float h = visible.height;
  auto screen = AnimationPool::getInstance().liveGameScene.lock();

  hudRoot = engine::ui::Layout::create();
  hudRoot->setContentSize(visible);
  hudRoot->setPosition(0, 0);
  // Cascading lets a fade or tint of the root reach the children hanging on it.
  hudRoot->setCascadeOpacity(true);
  hudRoot->setCascadeColor(true);
  screen->addChild(hudRoot, kHudZ);

  topBar = engine::Sprite::createWithFrameName("GameTop.png");
  // Stretched in width only, so the bar spans any screen and keeps its height. Its children are
  // placed in the bar's own unscaled coordinates and stretch with it.
  topBar->setScale(w / topBar->contentSize().width, 1);
  topBar->setPosition(w / 2, h + kTopBarAbove);
  hudRoot->addChild(topBar, 0);
  bottomBar = engine::Sprite::createWithFrameName("GameBottom.png");
  bottomBar->setScale(w / bottomBar->contentSize().width, 1);
  bottomBar->setPosition(w / 2, bottomBar->contentSize().height / 2 - kBottomBarBelow);
  hudRoot->addChild(bottomBar, kBottomBarZ);

  initPropBar();

  engine::NotificationCenter::instance().observe(static_cast<engine::Node*>(this),
                                                 std::string(kReviveByVideo),
                                                 [this](std::string_view) { videoFuhuo(); });
  engine::NotificationCenter::instance().observe(static_cast<engine::Node*>(this), "Buy_Skill",
                                                 [this](std::string_view) { buySkill(); });

  settingsButton = engine::ui::Button::create("CSBs/SetResouce/GameSet.png");
  engine::Size settingsSize = settingsButton->contentSize();
  settingsButton->setPosition(settingsSize.width / 2 + 10, settingsSize.height / 2);
  settingsButton->setScale(kHudScale);
  // Until a first level is won the level can be neither paused nor left.
  settingsButton->setVisible(sdk_keys::kHighestLevel.get() > 0);
  settingsButton->onTouch([this](engine::ui::Widget& button, engine::ui::TouchEvent event) {
    pressAtScale(button, event, kHudScale);
    // The curtain is checked again because pressAtScale returns silently while it is closing;
    // without this, the pause menu could still open behind it.
    if (event == engine::ui::TouchEvent::Ended && !LoadingLayers::isClosingCurtainUp()) openPauseMenu();
  });
  hudRoot->addChild(settingsButton, 0);

  scoreLabel = engine::Label::createWithBitmapFont("fonts/youxifengshu.fnt", "0", engine::TextAlign::Center);
  scoreLabel->setPosition(120, kBarY);
  scoreLabel->setScale(kHudScale);
  topBar->addChild(scoreLabel, kOnBarZ);

  auto barBackground = engine::Sprite::create("GameProgressBG.png");
  barBackground->setPosition(topBar->contentSize().width / 2, kBarY);
  barBackground->setScale(h / contentSize().height, 1);
  topBar->addChild(barBackground, kScoreBarZ);
  scoreBar = engine::ProgressBar::create("GameProgress.png", engine::ProgressBar::Type::Bar);
  engine::Size backgroundSize = barBackground->contentSize();
  scoreBar->setPosition(backgroundSize.width / 2, backgroundSize.height / 2);
  // A midpoint at x 0 with change along x alone makes the bar fill from left to right at full
  // height.
  scoreBar->setMidpoint({0, 0.5f});
  scoreBar->setBarChangeRate({1, 0});
  scoreBar->setPercentage(0);
  barBackground->addChild(scoreBar, kScoreBarZ);
  for (int star = 1; star <= 3; ++star) {
    auto mark = engine::Sprite::create("starNo.png");
    mark->setPosition(starMarkX(*this, star), kStarMarkY);
    mark->setScale(kHudScale);
    topBar->addChild(mark, kOnBarZ);
  }

  LevelGoal goal = levelGoalFor(level);
  gameType = goal.gameType;
  // Must be set before changeBallUI at the end, which writes this number on the steps button.
  stepsLeft = goal.shots;

  // The width of one column. With a column of 64, the goal icon sits at 64 * 0.25 + 20 = 36 above
  // the bar's bottom, and a bird icon is scaled to 32 wide.
  float bubble = w / board::kColumns;
  engine::Vec2 goalIconAt{w - 120, bubble * 0.25f + 20};
  if (gameType == kBirdGame) {
    goalIcon = engine::Sprite::create("birdIcon.png");
    goalIcon->setScale(bubble * 0.5f / goalIcon->contentSize().width);
    // Counted from the cells now on the board, so a bird added later would not be in the total.
    goalTotal = 0;
    forEachCell([this](PopCell& cell) {
      if (cell.isBird) ++goalTotal;
    });
  } else {
    goalIcon = engine::Sprite::create("water.png");
    goalIcon->setScale(kHudScale);
    goalTotal = kWaterGoalTotal;
  }
  goalIcon->setPosition(goalIconAt);
  topBar->addChild(goalIcon, kOnBarZ);
  goalLabel = engine::Label::createWithBitmapFont("fonts/shoujishu.fnt", fmt::format("0/{}", goalTotal),
                                                  engine::TextAlign::Center);
  goalLabel->setPosition(w - 50, goalLabel->contentSize().height / 2 + 20);
  goalLabel->setScale(kHudScale);
  topBar->addChild(goalLabel, kOnBarZ);
  // One drop for each column, placed at row 0 and kept in waterDrops under its column number. They
  // hang on bubbleNode, so they move with the bubbles and not with the bars.
  if (gameType != kBirdGame) {
    for (int col = 0; col < board::kColumns; ++col) {
      auto drop = engine::Sprite::create("water.png");
      drop->setPosition(getPositionWithBubbleNode(0, col));
      drop->setScale(kHudScale);
      bubbleNode->addChild(drop);
      waterDrops[static_cast<size_t>(col)] = drop;
    }
  }

  starsShown = 0;

  // The offers are placed from the right edge of the screen. Each glow takes its position from its
  // button, so the button has to be made first, and all four have to exist before initOffers runs.
  tenBallButton = offerButton(*hudRoot, "tenBall.png", engine::ui::PictureSource::Frame, {w - 80, 200});
  videoBallButton = offerButton(*hudRoot, "video3ball.png", engine::ui::PictureSource::File, {w - 160, 400});
  tenBallButton->setName("tenBalls");
  videoBallButton->setName("videoBalls");
  tenBallGlow = turningGlow(*hudRoot, tenBallButton->position());
  videoBallGlow = turningGlow(*hudRoot, videoBallButton->position());
  initOffers();

  SDKUtil::getInstance().hideNative(AD_SUCCESS);
  // Needs hudRoot, to which it adds the steps button, and stepsLeft, which it prints.
  changeBallUI();
  Thermometer();
}

// Runs on the revive notification that initUI observes. It only raises the count; no shots are
// given here.
void BubbleClear::videoFuhuo() {
  ++videoReviveCount;
}

// Shows the praise for the current grade: 1 takes the first row, "good.png", and 3 the last. A
// grade outside 1 to 3 shows and plays nothing, so 0 can stand for no praise.
void BubbleClear::addGoodUI() {
  if (praiseGrade < 1 || praiseGrade > static_cast<int>(kPraise.size())) return;
  const Praise& praise = kPraise[static_cast<size_t>(praiseGrade - 1)];
  engine::Size visible = engine::Director::instance().visibleSize();
  auto picture = engine::Sprite::createWithFrameName(praise.picture);
  picture->setPosition(visible.width / 2, visible.height / 2);
  picture->setScale(0);
  addChild(picture, kPraiseZ);
  // Overshoots to 2.4 before settling at 2, holds for a second, then swells again and shrinks
  // away. The picture removes itself after 0.1 + 0.1 + 1 + 0.1 + 0.1 = 1.4 seconds, so no handle
  // to it is kept.
  picture->runAction(engine::sequence(engine::scaleTo(0.1f, 2.4f), engine::scaleTo(0.1f, 2), engine::delay(1),
                                      engine::scaleTo(0.1f, 2.4f), engine::scaleTo(0.1f, 0),
                                      engine::removeSelf()));
  playSound(praise.sound);
}

}  // namespace quintaro
