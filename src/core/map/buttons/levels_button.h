#pragma once

#include <array>

#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace engine {
class Armature;
class Label;
class LayoutRoot;
class Sprite;
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro::map {

/// The marker of one level on a map page: a layout with the face button, the level's number and
/// its three stars, or, for the level to play next, the animated current-level look. Buttons are
/// made once at start-up into the pool (`Levels`) and only refreshed by the pages after that.
///
/// Every rebuild of the layout (a refresh after a look, the current-level and end looks) gives a
/// new face button, which carries no tap handler; only the plain look that ends the end look keeps
/// the tap given to the end look's face.
class LevelsButton : public engine::Node {
 public:
  /// Builds the plain look.
  static engine::Ref<LevelsButton> create();

  /// Shows `level` (1 to 400): its face, number and stars once it is won, the lock face after.
  /// Whatever an earlier use left on the button goes: a look, a star overlay, a hidden state.
  void setButtonLevel(int level);
  /// The look of the level to play next.
  void showCurrLevel();
  /// The end of the first reveal: the current look bows out to the plain one, stars hidden. A tap
  /// handler given to the face in between carries over to the plain face.
  void showEndAction();
  /// The pop-in of a reveal.
  void showButton();
  /// The star overlay for a won level, with one sound a star.
  void starAction(int stars);

  int level() const { return level_; }
  int gameType() const { return gameType_; }
  bool hadCurrentLook() const { return hadCurrentLook_; }
  engine::LayoutRoot* layoutNode() const { return layoutNode_.get(); }
  engine::Timeline* timeline() const { return timeline_.get(); }
  engine::ui::Button* faceButton() const { return faceButton_.get(); }
  engine::Label* numberLabel() const { return numberLabel_.get(); }
  const std::array<engine::Ref<engine::Sprite>, 3>& starIcons() const { return starIcons_; }

 private:
  void buildPlainLook();
  /// Takes the layout's face button and its number, which shows the level.
  void takeFace();
  void findStarIcons();
  void showGoalFace();
  void setFace(std::string_view picture);
  /// Replaces the layout with another file's, at z 100, with its timeline running.
  void replaceLayout(std::string_view file);
  void removeCurrentLookArmature();

  int level_ = 0;
  engine::Ref<engine::LayoutRoot> layoutNode_;
  engine::Ref<engine::Timeline> timeline_;
  engine::Ref<engine::ui::Button> faceButton_;
  engine::Ref<engine::Label> numberLabel_;
  std::array<engine::Ref<engine::Sprite>, 3> starIcons_;
  int gameType_ = 0;
  bool hadCurrentLook_ = false;
  /// A look, star overlay or pop-in has changed the layout since it was built.
  bool layoutWorn_ = false;
};

/// The pool of level buttons: 80, made by the preloading screen and kept for the life of the
/// process. Each page build takes the half the previous build did not, so a page sliding in
/// never shares a button with the page sliding out.
class Levels {
 public:
  static constexpr int kPoolSize = 80;
  static constexpr int kHalf = 40;

  static std::array<engine::Ref<LevelsButton>, kPoolSize> levelsArr;
  /// The half the next page takes: false the first (0 to 39), true the second.
  static bool levelArrOther;
  /// The world map's scroll container, into which a page moves its background.
  static engine::Weak<engine::Node> scoNode;

  Levels() = delete;
};

}  // namespace quintaro::map
