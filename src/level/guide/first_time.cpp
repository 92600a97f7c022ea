// The first-time spotlight on the steps button: the first turn that ends with 10 or fewer shots
// left darkens the screen round the button and shows a card; a tap anywhere closes both.

#include <array>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/sound.h"
#include "core/services/stored_key.h"
#include "core/ui/popup.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/guide/spotlight.h"
#include "level/hud/hud_layout.h"
#include "level/screen/game_scene.h"

namespace quintaro {
namespace {

constexpr StoredBool kMoveGuidePending{"guide_move", true};
constexpr std::string_view kCard = "CSBs/shenwugepaopao.csb";
constexpr FrameRange kOpen{0, 30};
constexpr FrameRange kClose{50, 75};
constexpr float kCircleScale = 5;
/// The spotlight takes no tap for its first half second, and goes half a second after one.
constexpr float kDeafSeconds = 0.5f;
constexpr float kCloseSeconds = 0.5f;

engine::Ref<engine::ui::Layout> screenSizedLayout() {
  auto layout = engine::ui::Layout::create();
  layout->setContentSize(engine::Director::instance().visibleSize());
  return layout;
}

}  // namespace

// Returns early for another kind of guide, once the stored flag is cleared, or without a live game
// scene. The flag is cleared only after the scene is found, so a call that comes without one
// leaves the card for a later turn.
void BubbleClear::doGuideFirstTime(GUIDE_TYPE kind) {
  if (kind != GUIDE_MOVE || !kMoveGuidePending.get()) return;
  auto screen = AnimationPool::getInstance().liveGameScene.lock();
  if (!screen) return;
  playSound(kPopupOpenSound);
  kMoveGuidePending.set(false);

  engine::Size visible = engine::Director::instance().visibleSize();
  auto card = engine::layouts::createNode(kCard);
  card->setAnchor({0.5f, 0.5f});
  card->setPosition(visible.width / 2, visible.height / 2);
  screen->addChild(card, kGuideCardZ);
  auto timeline = engine::layouts::createTimeline(kCard);
  timeline->setTag(kGuideTimelineTag);
  card->runAction(timeline);
  card->addChild(screenSizedLayout());
  timeline->play(kOpen.from, kOpen.to, false);

  Spotlight light = addSpotlight(*screen, engine::LayerColor::create(kSpotlightShade), stepsButtonPlace(),
                                 kCircleScale, kCircleScale);
  auto blocker = engine::make<MoveGuide>();
  blocker->setContentSize(visible);
  blocker->setTouchEnabled(true);
  blocker->setEnabled(true);
  screen->addChild(blocker, kSpotlightTopZ);

  // The callbacks below hold the board, the timeline and the nodes weakly, so a pending timer or
  // touch handler keeps none of them alive once the scene drops them.
  auto board = engine::weakOf(this);
  engine::Weak<engine::Timeline> playing = timeline;
  std::array<engine::Weak<engine::Node>, 4> pieces{
      engine::Weak<engine::Node>(card), engine::Weak<engine::Node>(light.ring),
      engine::Weak<engine::Node>(light.clip), engine::Weak<engine::Node>(blocker)};
  // Needs the board for its timer and the timeline for the closing frames; with either gone it
  // does nothing.
  auto close = [board, playing, pieces] {
    auto live = board.lock();
    auto shown = playing.lock();
    if (!live || !shown) return;
    shown->play(kClose.from, kClose.to, false);
    // Removal waits until the closing frames have had their half second; removing the pieces at
    // once would cut the animation off.
    live->after(kCloseSeconds, [pieces] { removeAll({pieces[0], pieces[1], pieces[2], pieces[3]}); });
  };
  // Until this runs the blocker has no handler, so an early tap closes nothing. The soonest tap
  // that counts comes at 0.5 s, which puts the removal at 1 s after opening.
  after(kDeafSeconds, [blocker = engine::Weak<MoveGuide>(blocker), close] {
    auto tappable = blocker.lock();
    if (!tappable) return;
    tappable->onTouch([close](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
      if (event == engine::ui::TouchEvent::Began) {
        CommonTool::buttonPress();
      } else if (event == engine::ui::TouchEvent::Ended) {
        CommonTool::buttonUp();
        // Disabled before closing, so that a second tap can't restart the closing frames and
        // schedule another removal.
        sender.setTouchEnabled(false);
        close();
      }
    });
  });
}

}  // namespace quintaro
