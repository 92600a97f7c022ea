#pragma once

#include <array>
#include <string_view>

#include "core/services/animations.h"
#include "engine/base/handle.h"
#include "engine/scene/layer.h"
#include "engine/scene/shown.h"

namespace engine {
class Label;
class Scene;
class Texture;
}  // namespace engine

namespace quintaro {

/// Textures loaded at start-up, in the order they are asked for.
inline constexpr std::array<std::string_view, 17> kStartupTextures{
    "CellSprite.png",
    "gameWord.png",
    "PELLORIN.png",
    "loading.png",
    "3.png",
    "CSBs/StartScene/startBG.png",
    "CSBs/WinRecouse/WinStar1.png",
    "CSBs/WinRecouse/WinStar2.png",
    "CSBs/WinRecouse/WinStar3.png",
    "CSBs/WinRecouse/starLight.png",
    "CSBs/WinRecouse/WinLight.png",
    "CSBs/WinRecouse/doubling1.png",
    "CSBs/WinRecouse/doubling3.png",
    "CSBs/WinRecouse/WinLittleStar.png",
    "CSBs/WinRecouse/winbottom.png",
    "CSBs/WinRecouse/WinNext.png",
    "fonts/guanka.png",
};

/// Armatures added at start-up; each base b comes from b + "0.png", b + "0.plist" and
/// b + ".ExportJson".
inline constexpr std::array<std::string_view, 7> kStartupArmatures{
    "Animations/daojuzhanshi/jiangli", "Animations/yuansubiansheng/yuansubiansheng",
    "Animations/baozha002/baozha002",  "Animations/baozhu/yanhua2",
    "Animations/jichuxiao/jichuxiao",  "Animations/superBomb/dabaodan",
    "Animations/shouzhi/shouzhi",
};

/// Every sound effect of the game, preloaded at start-up in this order.
inline constexpr std::array<std::string_view, 64> kStartupSounds{
    "Sounds/addten.mp3",        "Sounds/allClear.mp3",
    "Sounds/basic.ogg",         "Sounds/bird2.mp3",
    "Sounds/bomb1.mp3",         "Sounds/boomerang_swish.mp3",
    "Sounds/buttonUp.mp3",      "Sounds/chain_break.mp3",
    "Sounds/ChainTap.ogg",      "Sounds/change.mp3",
    "Sounds/cont_erase1.mp3",   "Sounds/cont_erase2.mp3",
    "Sounds/cont_erase3.mp3",   "Sounds/cont_erase4.mp3",
    "Sounds/cont_erase5.mp3",   "Sounds/cont_erase6.mp3",
    "Sounds/cont_erase7.mp3",   "Sounds/cry.ogg",
    "Sounds/door.mp3",          "Sounds/egg.mp3",
    "Sounds/butterfly_fly.mp3", "Sounds/excellent.mp3",
    "Sounds/fireway.mp3",       "Sounds/fireway2.mp3",
    "Sounds/firework.mp3",      "Sounds/getSkill.mp3",
    "Sounds/getwarter.mp3",     "Sounds/good.mp3",
    "Sounds/Higher_Lose.mp3",   "Sounds/huanhu.mp3",
    "Sounds/Ice.mp3",           "Sounds/jichuxiao.mp3",
    "Sounds/map_star1.mp3",     "Sounds/map_star2.mp3",
    "Sounds/map_star3.mp3",     "Sounds/missile.mp3",
    "Sounds/nice.mp3",          "Sounds/popup_star1.mp3",
    "Sounds/popup_star2.mp3",   "Sounds/popup_star3.mp3",
    "Sounds/press.wav",         "Sounds/radical.mp3",
    "Sounds/reward.mp3",        "Sounds/ring.mp3",
    "Sounds/saveAbird.mp3",     "Sounds/saveBird.mp3",
    "Sounds/shoot1.mp3",        "Sounds/shoot2.mp3",
    "Sounds/shoot3.mp3",        "Sounds/shucailan.mp3",
    "Sounds/sou.mp3",           "Sounds/spider.mp3",
    "Sounds/spin_2.mp3",        "Sounds/spin_3.mp3",
    "Sounds/spirit.mp3",        "Sounds/spiritHouse.mp3",
    "Sounds/superBomb.mp3",     "Sounds/FireworkShot1.ogg",
    "Sounds/tap_water.mp3",     "Sounds/targetdown.mp3",
    "Sounds/targetUp.mp3",      "Sounds/tree_sand_shock.mp3",
    "Sounds/Vine_clear.mp3",    "Sounds/WinEff.mp3",
};

/// Level buttons made for the world map's pool at start-up.
inline constexpr int kStartupButtons = 80;
/// Effect nodes made for the pool at start-up: 121.
inline constexpr int kStartupEffects = 121;
/// The kind of the pooled effect made at `step` (0 to 120) of the start-up.
GAME_EFF_TYPE startupEffectKind(int step);

/// The steps the percentage counts; the parse of the level tables is not one.
inline constexpr int kStartupSteps =
    static_cast<int>(kStartupTextures.size() + kStartupArmatures.size() + kStartupSounds.size()) +
    kStartupButtons + kStartupEffects;

/// The first screen: the logo and a percentage while it loads, a step a frame (or a step every
/// 0.02 s) so that the screen stays live, what the title screen and the first level need at once:
/// the start-up textures on the loader thread, the start-up armatures, every sound effect, the level
/// tables, the world map's level buttons and the effect pool. Each stage starts when the one before has
/// ended; after the last effect it replaces itself with the title screen, without a curtain.
///
/// A start-up texture that fails to load is an AssetError on the frame loop, naming the file.
class LoadingScene : public engine::Layer, public engine::ScreenClass {
 public:
  static engine::Ref<engine::Scene> createScene();

  LoadingScene();
  /// Steps done so far, out of kStartupSteps.
  int stepsDone() const;
  const engine::Label& percentLabel() const { return *percentLabel_; }

 private:
  void init();
  void loadImage();
  void loadingCallBack();
  void loadArmature();
  void loadMusic();
  void loadComplete();
  void makeLevelButton();
  void createAnimations();
  /// Shows `steps` of kStartupSteps as a percentage.
  void showProgress(int steps);

  engine::Ref<engine::Label> percentLabel_;
  int imagesRequested_ = 0;
  int imagesLoaded_ = 0;
  int armaturesLoaded_ = 0;
  int soundsLoaded_ = 0;
  int buttonsMade_ = 0;
  int effectsMade_ = 0;
};

}  // namespace quintaro
