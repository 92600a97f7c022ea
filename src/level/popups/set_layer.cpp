/*
 * Builds the panel that pauses a level or shows the settings on the map, and handles its buttons.
 * `init` remembers where it was opened, registers the popup in `AnimationPool` and draws the
 * toggles from the stored switches. Resuming runs through `closeAction`; leaving a level runs
 * through `goHome`, which puts the quit popup on the same screen once the closing frames have
 * played. `isClosing` and `leaving_` keep these two endings from crossing.
 */
#include "level/popups/set_layer.h"

#include <string_view>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "core/ui/screen_routes.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "level/popups/quit_layer.h"
#include "sdk/placements.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "CSBs/setLayer.csb";
constexpr FrameRange kOpenFrames{0, 25};
constexpr FrameRange kCloseFrames{60, 85};
constexpr float kCloseSeconds = 0.5f;
/// Screens wider than the design's 800 x 1280 shrink the panel to their height.
constexpr float kDesignRatio = 0.625f;
constexpr float kDesignHeight = 1280;

/// The toggles' pictures; the layout gives each its "on" pair.
constexpr std::string_view kMusicOnPicture = "CSBs/SetResouce/setMusic.png";
constexpr std::string_view kMusicOffPicture = "CSBs/SetResouce/setNoMusic.png";
constexpr std::string_view kSoundOnPicture = "CSBs/SetResouce/setSound.png";
constexpr std::string_view kSoundOffPicture = "CSBs/SetResouce/setNoSound.png";

// Both states get the picture, or a pressed toggle would still show the old setting.
void showPicture(engine::ui::Button& toggle, std::string_view picture) {
  toggle.loadNormal(picture);
  toggle.loadPressed(picture);
}

}  // namespace

engine::Ref<SetLayer> SetLayer::create(int place) {
  auto popup = engine::make<SetLayer>();
  if (!popup->init(place)) return nullptr;
  return popup;
}

// Null both when no child has the tag and when the child that has it is of another class. The
// pointer does not keep the popup alive.
SetLayer* SetLayer::openOn(const engine::Node& screen) {
  return dynamic_cast<SetLayer*>(screen.childByTag(kTag).get());
}

bool SetLayer::init(int place) {
  place_ = place;
  AnimationPool::getInstance().liveSetLayer = engine::weakOf(this);
  engine::LayoutRoot& root = openLayout(
      kLayout, {.open = kOpenFrames, .close = kCloseFrames, .closeDelay = kCloseSeconds}, ScreenFit::AsMade);
  panelNode = &root;
  engine::Size visible = engine::Director::instance().visibleSize();
  // A visible size of 1200 x 1000 has the ratio 1.2, so the panel is scaled by 1000 / 1280, about
  // 0.78. At 720 x 1280 the ratio is 0.5625 and it stays as made.
  if (visible.width / visible.height > kDesignRatio) root.setScale(visible.height / kDesignHeight);
  SDKUtil::getInstance().addNativeEvent(AD_PAUSE, "pause");

  // Continue closes on every tap, as the callers' guard on `isClosing` expects; leaving is a choice.
  onButton(*button("Button_1"), [this] {
    if (!leaving_) closeAction();
  });
  onChoice(*button("Button_10"), [this] { goHome(); });
  engine::ui::Button& music = *button("Button_10_0");
  engine::ui::Button& sound = *button("Button_10_1");
  if (!kMusicOn.get()) showPicture(music, kMusicOffPicture);
  if (!kSoundOn.get()) showPicture(sound, kSoundOffPicture);
  onButton(music, [this] { toggleMusic(); });
  onButton(sound, [this] { toggleSound(); });
  return true;
}

void SetLayer::placeBoardCorner(engine::Vec2 corner) {
  // The board pops in about its middle, so its corner is taken as it stands once open.
  engine::Node& board = *child<engine::Node>("Board_1");
  engine::Size size = board.contentSize();
  // The offset from the board's position to its bottom-right corner. With the anchor at (0.5, 0.5)
  // and a size of 600 x 400 it is 300 to the right and 200 down.
  engine::Vec2 atRest =
      board.position() + engine::Vec2{(1 - board.anchor().x) * size.width, -board.anchor().y * size.height};
  // Converted through the parent, which leaves out the board's own scale while it is still popping
  // in.
  engine::Vec2 now = board.parent()->toWorld(atRest);
  // The shift is measured in world units and added to the panel's position as it is, which holds
  // while nothing above the panel is scaled or rotated.
  panelNode->setPosition(panelNode->position() + (corner - now));
}

void SetLayer::onExit() {
  auto& live = AnimationPool::getInstance().liveSetLayer;
  // Cleared only if it still points here, so a popup registered since then is not forgotten.
  if (live.lock().get() == this) live = {};
  BaseLayer::onExit();
}

void SetLayer::closeAction() {
  SDKUtil::getInstance().hideNative(AD_SETTING);
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  if (isClosing) return;
  isClosing = true;
  // The result is ignored, since `isClosing` already guards this path; the call uses up the
  // choice, so that home cannot follow.
  choose();
  after(kCloseSeconds, [this] {
    if (parent()) removeFromParent();
  });
}

void SetLayer::goHome() {
  SDKUtil::getInstance().hideNative(AD_SETTING);
  // From the map the title screen opens at once, without a curtain.
  if (place_ != kInLevel) {
    engine::Director::instance().replaceScene(titleScene());
    return;
  }
  // Set before the wait, so that a tap on continue during the closing frames does not start
  // `closeAction`.
  leaving_ = true;
  button("Button_10")->setTouchEnabled(false);
  timeline().play(kCloseFrames.from, kCloseFrames.to, false);
  isClosing = true;
  after(kCloseSeconds, [this] {
    engine::Node* screen = parent();
    if (!screen) return;
    screen->addChild(LooseLifeLayer::create(0), LooseLifeLayer::kZ, LooseLifeLayer::kTag);
    // Removal comes last, as it may release the popup that this lambda works on.
    removeFromParent();
  });
}

// The music is paused rather than stopped, so that switching it on again can resume it.
void SetLayer::toggleMusic() {
  bool on = !kMusicOn.get();
  kMusicOn.set(on);
  engine::Audio& audio = engine::Audio::instance();
  showPicture(*button("Button_10_0"), on ? kMusicOnPicture : kMusicOffPicture);
  if (on) {
    audio.resumeMusic();
  } else {
    audio.pauseMusic();
  }
}

void SetLayer::toggleSound() {
  // The release sound of this tap has played already, before the switch.
  bool on = !kSoundOn.get();
  kSoundOn.set(on);
  showPicture(*button("Button_10_1"), on ? kSoundOnPicture : kSoundOffPicture);
  // Effects still sounding are cut off at once; switching on has nothing to bring back.
  if (!on) engine::Audio::instance().stopAllEffects();
}

}  // namespace quintaro
