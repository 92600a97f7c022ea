// The tutorial cards that open a level once per installation (the level-3 card is swap_card.cpp).

#include "level/guide/guide_card.h"

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/ui/design_size.h"
#include "core/ui/layout_child.h"
#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "level/board/bubble_clear.h"
#include "level/guide/prop_closing.h"
#include "level/guide/spotlight.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

constexpr int kModalZ = 100000;
constexpr FrameRange kOpening{0, 50};

constexpr std::string_view kPlayButton = "CSBs/CommonRecouse/btnplay.png";
constexpr engine::Vec2 kPlayButtonAt{580, 240};
constexpr int kPlayButtonZ = 15;
constexpr float kButtonGrowSeconds = 0.2f;
constexpr float kButtonGrowRate = 2;

/// The card waits a second before its loop and its button; it goes half a second after the tap.
constexpr float kWaitSeconds = 1;
constexpr float kCloseSeconds = 0.5f;

/// The vines of level 15 unfold every 2.5 s, a second into each round.
constexpr std::string_view kVineArmature = "tentiaozhankai";
constexpr float kVineScale = 0.5f;
constexpr float kVineLead = 1;
constexpr float kVineRest = 1.5f;
/// The frames at which the panel's armature plays, on levels 221 and 241.
constexpr int kEnterFrames[] = {71, 130};
// Counted on the panel's timeline, so it must lie in the range that loops: 175 is within 70 to 220
// of level 241 and is passed once a round. The same goes for 71 and 130 on level 221. None of them
// lies in the opening or closing frames.
constexpr int kFlyFrame = 175;
// An index from zero, so 3 is the fourth animation.
constexpr int kFlyAnimation = 3;
constexpr float kFlySeconds = 0.5f;
constexpr std::string_view kPanelArmature = "ArmatureNode_1";

/// Levels 8, 10, 20 and 30 close without a click.
void onPlayTouch(engine::ui::Button& button, bool sound, std::function<void()> close) {
  button.onTouch([sound, close = std::move(close)](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
    if (event == engine::ui::TouchEvent::Began) {
      if (sound) CommonTool::buttonPress();
    } else if (event == engine::ui::TouchEvent::Ended) {
      if (sound) CommonTool::buttonUp();
      // Comes before `close`, since a second tap would run the closing again, and with it the
      // granting of props.
      sender.setTouchEnabled(false);
      close();
    }
  });
}

using Vines = std::array<engine::Weak<engine::Armature>, 2>;

/// The two vines of level 15, one of them mirrored, where the panel keeps its armature node.
Vines addVines(const engine::LayoutRoot& root, engine::Node& panel) {
  engine::Vec2 at = layoutChild<engine::Node>(root, kPanelArmature, &panel)->position();
  Vines vines;
  for (size_t i = 0; i < vines.size(); ++i) {
    auto vine = engine::Armature::create(kVineArmature);
    // The negative x scale does the mirroring: the first vine gets (0.5, 0.5), the second (-0.5,
    // 0.5).
    vine->setScale(i == 0 ? kVineScale : -kVineScale, kVineScale);
    vine->setPosition(at);
    panel.addChild(vine);
    // The panel owns the vine; the array only watches it, so the repeating action can outlast a
    // vine without harm.
    vines[i] = vine;
  }
  return vines;
}

/// What the particular cards add once they start looping.
void startParticulars(BubbleClear& board, const TutorialCard& card, const engine::LayoutRoot& root,
                      engine::Timeline& timeline, engine::Node& panel, const Vines& vines) {
  if (card.extra == CardExtra::Vines) {
    auto unfold = engine::call([vines] {
      for (const auto& vine : vines) {
        if (auto live = vine.lock()) live->play(0);
      }
    });
    // The delay before unfolding and the one after it add up to the period, 1 + 1.5 = 2.5 s;
    // changing either changes the rhythm.
    panel.runAction(
        engine::repeatForever(engine::sequence(engine::delay(kVineLead), unfold, engine::delay(kVineRest))));
    return;
  }
  // The prop cards and the plain ones add nothing while they loop; their extras act on opening or
  // closing.
  if (card.extra != CardExtra::ArmatureTwice && card.extra != CardExtra::ArmatureFly) return;
  engine::Weak<engine::Armature> armature = layoutChild<engine::Armature>(root, kPanelArmature, &panel);
  if (card.extra == CardExtra::ArmatureTwice) {
    for (int frame : kEnterFrames) {
      timeline.addFrameCallback(frame, "enter", [armature] {
        if (auto live = armature.lock()) live->play(0);
      });
    }
    return;
  }
  timeline.addFrameCallback(kFlyFrame, "fly", [armature, board = engine::weakOf(&board)] {
    auto live = armature.lock();
    auto owner = board.lock();
    if (!live || !owner) return;
    live->play(kFlyAnimation);
    // The board runs the delay, and the armature is looked up again when it ends, because the card
    // may have closed within that half second.
    owner->after(kFlySeconds, [armature] {
      if (auto again = armature.lock()) again->play(0);
    });
  });
}

/// The play button's tap: the prop button it introduces unlocks, the card closes and goes.
void closeCard(BubbleClear& board, const TutorialCard& card, const ShownCard& shown,
               const engine::Ref<GuideCard>& modal) {
  // Only the bomb and vine cards swap a lock for a button here. The colour card has nothing to
  // unlock, and its props wait for `closeWithProp`.
  if (card.extra == CardExtra::BombProp) {
    board.bombGlow->setVisible(true);
    board.bombButton->setVisible(true);
    board.bombLockButton->setVisible(false);
  } else if (card.extra == CardExtra::VineProp) {
    board.vineGlow->setVisible(true);
    board.vineButton->setVisible(true);
    board.vineLockButton->setVisible(false);
  }
  shown.play(card.close, false);
  // Copies the extra rather than the card, which is only a reference here and may be gone when the
  // timer fires. The card and its modal layer leave the screen first, then the props are handed
  // out.
  board.after(kCloseSeconds, [board = engine::weakOf(&board), extra = card.extra, node = shown.node,
                              modal = engine::Weak<GuideCard>(modal)] {
    removeAll({node, modal});
    if (auto live = board.lock()) closeWithProp(*live, extra);
  });
}

// Builds everything at once but leaves it inert: the button has scale 0 and no handler, and the
// panel plays its opening. A second later the timer starts the loop, grows the button, makes it
// tappable and starts the extras.
void openStandardCard(BubbleClear& board, engine::Node& screen, const TutorialCard& card) {
  if (card.extra == CardExtra::ColourProp || card.extra == CardExtra::BombProp)
    board.bottomBar->setVisible(true);
  auto modal = engine::make<GuideCard>();
  screen.addChild(modal, kModalZ);
  ShownCard shown = showCard(screen, card);
  auto panel = layoutChild<engine::Node>(*shown.node.lock(), "Panel_1");
  auto button = engine::ui::Button::create(kPlayButton);
  board.guideButton = button;
  button->setName("guidePlay");  // so that a script finds it as a player sees it
  button->setPosition(kPlayButtonAt);
  button->setScale(0);
  panel->addChild(button, kPlayButtonZ);
  Vines vines;
  // Added before the wait, so the vines are already in place during the opening. They first unfold
  // 2 s after the card appears: the 1 s wait plus the 1 s lead.
  if (card.extra == CardExtra::Vines) vines = addVines(*shown.node.lock(), *panel);

  // `card` is captured by value, because the caller's copy is a local of `doGuide` that ends long
  // before the timer fires.
  board.after(
      kWaitSeconds,
      [board = engine::weakOf(&board), card, shown, panel = engine::Weak<engine::Node>(panel),
       button = engine::Weak<engine::ui::Button>(button), modal = engine::Weak<GuideCard>(modal), vines] {
        auto live = board.lock();
        auto play = button.lock();
        auto holder = panel.lock();
        auto root = shown.node.lock();
        auto timeline = shown.timeline.lock();
        if (!live || !play || !holder || !root || !timeline) return;
        // Jumps from the opening to the loop: on level 1 from frame 50 to 70, then round 70 to 220
        // until the tap.
        shown.play(card.loop, true);
        play->runAction(engine::ease::in(engine::scaleTo(kButtonGrowSeconds, 1), kButtonGrowRate));
        onPlayTouch(*play, card.sound, [board, card, shown, modal] {
          auto owner = board.lock();
          auto layer = modal.lock();
          if (owner && layer) closeCard(*owner, card, shown, layer);
        });
        startParticulars(*live, card, *root, *timeline, *holder, vines);
      });
}

}  // namespace

// Does nothing once the timeline is gone, so late callbacks may call it freely.
void ShownCard::play(FrameRange range, bool loop) const {
  if (auto shown = timeline.lock()) shown->play(range.from, range.to, loop);
}

// The screen owns the node, and the handles returned only watch it; callers must lock them before
// each use.
ShownCard showCard(engine::Node& screen, const TutorialCard& card) {
  engine::Size visible = engine::Director::instance().visibleSize();
  auto node = engine::layouts::createNode(card.layout);
  auto timeline = engine::layouts::createTimeline(card.layout);
  node->setAnchor({0.5f, 0.5f});
  node->setPosition(visible.width / 2, visible.height / 2);
  screen.addChild(node, kGuideCardZ);
  timeline->setTag(kGuideTimelineTag);
  node->runAction(timeline);
  // Shrinks the card on screens lower than the design height, to 0.75 at three quarters of it, and
  // leaves it at full size on taller ones.
  if (visible.height < kDesignHeight) node->setScale(visible.height / kDesignHeight);
  timeline->play(kOpening.from, kOpening.to, false);
  return {node, timeline};
}

void BubbleClear::doGuide() {
  std::optional<TutorialCard> card = tutorialCardOf(level);
  if (!card) return;
  std::string key = card->key();
  // A key never stored reads as true, meaning the card is still to be shown.
  if (!engine::Store::current().getBool(key, true)) return;
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  playSound(kPopupOpenSound);
  // Cleared on opening, not on closing, so a player who leaves the level with the card up won't
  // see it again.
  engine::Store::current().setBool(key, false);
  if (card->extra == CardExtra::Swap) {
    openSwapCard(*this, *screen, *card);
  } else {
    openStandardCard(*this, *screen, *card);
  }
}

}  // namespace quintaro
