/*
 * Tests the settings popup and the quit popup it hands over to, by tapping their buttons on a
 * scene and comparing the stored switches, the pictures shown and the state of the audio. open
 * must come first, since the other helpers work on the popup it stores. Closing plays out over
 * about half a second, so the tests step frames between taps to see which of two taps wins and
 * when the next popup appears.
 */
#include "level/popups/set_layer.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "core/services/stored_key.h"
#include "core/ui/loading_layers.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "level/popups/quit_layer.h"
#include "level/screen/screen_test.h"
#include "sdk/sdk_keys.h"

namespace quintaro::testing {
namespace {

class SetLayerTest : public LevelScreenTest {
 protected:
  SetLayer& open(int place = SetLayer::kInLevel) {
    popup = SetLayer::create(place);
    scene->addChild(popup, SetLayer::kZ, SetLayer::kTag);
    frames(1);
    return *popup;
  }
  void tapButton(std::string_view name) {
    engine::ui::Button& button = *popup->button(name);
    tap(button.toWorld({button.contentSize().width / 2, button.contentSize().height / 2}));
    frames(1);
  }
  /// The picture a toggle shows, by its file.
  std::string picture(std::string_view name) const {
    // A button showing no sprite, or a sprite without a frame, gives an empty path, so the
    // comparison fails instead of a null pointer being followed.
    const auto* sprite = dynamic_cast<const engine::Sprite*>(popup->button(name)->shownPicture());
    return sprite && sprite->spriteFrame() ? sprite->spriteFrame()->texture->path() : "";
  }
  bool shown() const { return popup->parent() != nullptr; }

  // Keeps the popup alive after it has left the scene, which is what lets shown() ask for its
  // parent then. The next open() replaces it.
  engine::Ref<SetLayer> popup;
};

TEST_F(SetLayerTest, TheTogglesStoreTheirSwitchShowItAndPauseOrStopWhatPlays) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Audio& audio = engine::Audio::instance();
  // The dummy driver has to be chosen before this call, because SDL reads the variable when audio
  // is initialised; with it the test needs no sound device.
  ASSERT_TRUE(audio.open());
  audio.playMusic("Sounds/fightbg1.mp3", true);
  ASSERT_TRUE(audio.isMusicPlaying());

  // Stored before the popup is made, so the "off" picture proves that the popup reads the switch
  // as it opens.
  kSoundOn.set(false);
  open();
  EXPECT_EQ(picture("Button_10_1"), "CSBs/SetResouce/setNoSound.png") << "off as it opens";
  EXPECT_EQ(picture("Button_10_0"), "CSBs/SetResouce/setMusic.png");

  tapButton("Button_10_0");
  EXPECT_FALSE(kMusicOn.get());
  EXPECT_EQ(picture("Button_10_0"), "CSBs/SetResouce/setNoMusic.png");
  EXPECT_FALSE(audio.isMusicPlaying());
  tapButton("Button_10_0");
  EXPECT_TRUE(kMusicOn.get());
  EXPECT_EQ(picture("Button_10_0"), "CSBs/SetResouce/setMusic.png");
  EXPECT_TRUE(audio.isMusicPlaying()) << "the same track goes on";

  tapButton("Button_10_1");
  EXPECT_TRUE(kSoundOn.get());
  EXPECT_EQ(picture("Button_10_1"), "CSBs/SetResouce/setSound.png");
  // Looped, so it cannot run out by itself: silence after the next tap can come only from the
  // toggle.
  uint32_t effect = audio.playEffect("Sounds/press.wav", true);
  EXPECT_NE(effect, 0u);
  tapButton("Button_10_1");
  EXPECT_FALSE(kSoundOn.get());
  EXPECT_EQ(picture("Button_10_1"), "CSBs/SetResouce/setNoSound.png");
  // Channel -1 makes SDL_mixer count the playing channels altogether, so zero means that none is
  // left.
  EXPECT_FALSE(Mix_Playing(-1)) << "every effect is stopped";
  audio.close();
}

TEST_F(SetLayerTest, ContinueClosesOnceThoughTappedTwiceAndHomeInALevelHandsOverToTheQuitPopup) {
  sdk_keys::kHighestLevel.set(10);  // native advertisements show from level 6 on
  open();
  EXPECT_EQ(callsStartingWith("showNative(6, pause"), 1u);
  tapButton("Button_1");
  EXPECT_TRUE(popup->isClosing);
  frames(10);
  // A second tap while the popup is already closing, ten frames in.
  tapButton("Button_1");
  EXPECT_EQ(popup->timeline().startFrame(), 60) << "the close frames again";
  tapButton("Button_10");
  // Some 33 frames after the first tap but only about 22 after the second, the popup is gone: its
  // removal is timed from the first.
  frames(20);
  EXPECT_FALSE(shown());
  frames(60);
  EXPECT_EQ(scene->childByTag(LooseLifeLayer::kTag), nullptr) << "home after continue opens nothing";

  open();
  EXPECT_EQ(AnimationPool::getInstance().liveSetLayer.lock(), popup) << "registered while open";
  tapButton("Button_10");
  EXPECT_TRUE(popup->isClosing) << "the callers leave it alone";
  // The mirror of the case above: home came first, so continue must neither cancel the handover
  // nor hurry it. The popup is still there at 0.4 s and gone by 0.6 s.
  tapButton("Button_1");
  seconds(0.4f);
  EXPECT_TRUE(shown());
  seconds(0.2f);
  EXPECT_FALSE(shown());
  // The fixture still holds the popup, so the weak entry cannot have expired by itself; an empty
  // result means it was reset as the popup left.
  EXPECT_EQ(AnimationPool::getInstance().liveSetLayer.lock(), nullptr) << "cleared as it left";
  auto quit = scene->childByTag(LooseLifeLayer::kTag);
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->localZOrder(), LooseLifeLayer::kZ);
  frames(60);
  EXPECT_EQ(scene->childByTag(LooseLifeLayer::kTag), quit) << "once, and continue did not close it";
}

TEST_F(SetLayerTest, ThePanelShrinksToTheHeightOnlyOnScreensWiderThanTheDesign) {
  struct Case {
    float height;
    float scale;
  };
  // The scale is height / 1280 but at most 1: 1067 gives about 0.83, 1280 gives exactly 1, and
  // 1422 stays at 1 instead of growing.
  for (Case c : {Case{1067, 1067.0f / 1280}, Case{1280, 1}, Case{1422, 1}}) {
    // Set before open, so that the popup is built for this size.
    engine::Director::instance().setFrameSize({800, c.height});
    open();
    EXPECT_FLOAT_EQ(popup->panelNode->scale(), c.scale) << c.height;
    popup->removeFromParent();
  }
}

TEST_F(SetLayerTest, TheQuitPopupContinuesOrLeavesBehindTheCurtainOfTheHighestLevelsChapter) {
  auto quit = LooseLifeLayer::create(0);
  scene->addChild(quit, LooseLifeLayer::kZ, LooseLifeLayer::kTag);
  frames(1);
  engine::ui::Button& keepOn = *quit->button("Button_2");
  tap(keepOn.toWorld({keepOn.contentSize().width / 2, keepOn.contentSize().height / 2}));
  // One frame more than half a second at 60 frames a second, the time the popup takes to close.
  frames(31);
  EXPECT_EQ(quit->parent(), nullptr);

  // The chapter is a whole-number division, so 45 / 40 gives 1.
  sdk_keys::kHighestLevel.set(45);
  quit = LooseLifeLayer::create(0);
  scene->addChild(quit, LooseLifeLayer::kZ, LooseLifeLayer::kTag);
  frames(1);
  engine::ui::Button& leave = *quit->button("Button_2_0");
  tap(leave.toWorld({leave.contentSize().width / 2, leave.contentSize().height / 2}));
  frames(31);
  EXPECT_EQ(callsStartingWith("showInterstitial(gift"), 1u);
  LoadingLayers* curtain = nullptr;
  // The curtain is added straight to the scene and is recognised by its type.
  for (const auto& child : scene->children()) {
    if (auto* found = dynamic_cast<LoadingLayers*>(child.get())) curtain = found;
  }
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->chapter(), 1) << "45 / 40: the door curtain";
  EXPECT_EQ(curtain->localZOrder(), 50000);
}

}  // namespace
}  // namespace quintaro::testing
