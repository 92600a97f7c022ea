// A level face standing on the map is hit exactly where it is drawn: a tap at the rim of a face,
// where its neighbour shows round it or the ground does, opens the level drawn there, or nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <optional>

#include "core/entry/start_layer.h"
#include "core/map/buttons/levels_button.h"
#include "core/map/screen/level_scene.h"
#include "engine/input/dispatcher.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "map/map_test.h"

namespace quintaro::testing {
namespace {

constexpr int kLevelsOnPage = 40;

class LevelFaceHit : public MapTest {
 protected:
  static engine::ui::Button& face(int level) { return *map::Levels::levelsArr[level - 1]->faceButton(); }

  /// Whether the picture that the face shows is drawn (not wholly transparent) under a point of
  /// the screen, read off the picture's own pixels where the camera's line of sight meets the face.
  static bool drawnAt(const engine::ui::Button& button, engine::Vec2 screen) {
    const auto* picture = dynamic_cast<const engine::Sprite*>(button.shownPicture());
    std::optional<engine::Vec2> local = engine::input::localPointFor(button, button, screen);
    if (!picture || !local) return false;
    const engine::SpriteFrame& frame = *picture->spriteFrame();
    const engine::Texture& texture = *frame.texture;
    engine::Size box = button.contentSize();
    auto x = static_cast<int>(std::floor(local->x - (box.width - frame.rect.size.width) / 2));
    auto y = static_cast<int>(std::floor(local->y - (box.height - frame.rect.size.height) / 2));
    if (x < 0 || y < 0 || x >= static_cast<int>(frame.rect.size.width) ||
        y >= static_cast<int>(frame.rect.size.height))
      return false;
    int column = static_cast<int>(frame.rect.origin.x) + x;
    int row = static_cast<int>(frame.rect.origin.y + frame.rect.size.height) - 1 - y;
    return texture.pixels()[(static_cast<size_t>(row) * static_cast<size_t>(texture.width()) +
                             static_cast<size_t>(column)) *
                                4 +
                            3] != 0;
  }

  /// The level whose face is drawn on top under a point of the screen, 0 for none.
  static int levelDrawnAt(engine::Vec2 screen) {
    int top = 0, topZ = 0;
    for (int level = 1; level <= kLevelsOnPage; ++level) {
      const map::LevelsButton& button = *map::Levels::levelsArr[level - 1];
      if ((top == 0 || button.localZOrder() > topZ) && drawnAt(face(level), screen)) {
        top = level;
        topZ = button.localZOrder();
      }
    }
    return top;
  }

  /// Whether a button of the bars, which take touches before the map, is under a point.
  bool barAt(engine::Vec2 screen) const {
    engine::input::Touch touch;
    // The bars are drawn flat, by the camera of the screen itself.
    touch.screen = touch.location = screen;
    return barAt(*map().hudNode, touch);
  }
  static bool barAt(const engine::Node& node, const engine::input::Touch& touch) {
    if (!node.isVisible()) return false;
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
    if (widget && widget->isTouchEnabled() && widget->hitTest(touch)) return true;
    for (const auto& child : node.children())
      if (barAt(*child, touch)) return true;
    return false;
  }

  /// Where the middle of a face and its half sizes are on the screen.
  void shownAt(const engine::ui::Button& button, engine::Vec2& middle, engine::Vec2& half) const {
    engine::Size size = button.contentSize();
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (engine::Vec2 corner :
         {engine::Vec2{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}}) {
      engine::Vec2 at = corner3D(button, corner);
      low = {std::min(low.x, at.x), std::min(low.y, at.y)};
      high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    middle = {(low.x + high.x) / 2, (low.y + high.y) / 2};
    half = {(high.x - low.x) / 2, (high.y - low.y) / 2};
  }
  engine::Vec2 corner3D(const engine::Node& node, engine::Vec2 local) const {
    const engine::Camera& camera = *map().tiltedCamera;
    glm::vec4 clip = camera.viewProjection() * node.worldTransform3D() * glm::vec4(local.x, local.y, 0, 1);
    engine::Size view = camera.viewSize();
    return {(clip.x / clip.w + 1) / 2 * view.width, (clip.y / clip.w + 1) / 2 * view.height};
  }

  int popupLevel() const {
    auto* popup = dynamic_cast<StartLayer*>(map().childByTag(LevelScene::kStartTag).get());
    return popup ? popup->level : 0;
  }
};

TEST_F(LevelFaceHit, ATapAtTheRimOfAFaceOpensTheLevelDrawnThere) {
  enter(LEVEL_TYPE_RETRY, 1, 400);
  seconds(1.5f);
  int taps = 0;
  // Low on the page, where the road winds close and the faces near the top of the screen overlap.
  for (float scrolled : {25.f, 75.f}) {
    map().scrollView->scrollToPercentVertical(scrolled);
    frames(2);
    for (int level = 1; level <= kLevelsOnPage; ++level) {
      engine::Vec2 middle, half;
      shownAt(face(level), middle, half);
      if (middle.y - half.y < 0 || middle.y + half.y > 1280 || middle.x - half.x < 0 ||
          middle.x + half.x > 800)
        continue;
      // Round the rim, just inside and just outside the face's box.
      for (int degrees = 0; degrees < 360; degrees += 30) {
        for (float reach : {0.97f, 1.03f}) {
          float turn = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
          engine::Vec2 at{middle.x + reach * half.x * std::cos(turn),
                          middle.y + reach * half.y * std::sin(turn)};
          if (barAt(at)) continue;
          int drawn = levelDrawnAt(at);
          tapAt(at);
          ++taps;
          EXPECT_EQ(popupLevel(), drawn) << "tapped at " << at.x << ", " << at.y << " by level " << level;
          if (popupLevel() != 0) back();
          // The press feedback grows a face for a moment: the next tap waits for it.
          seconds(0.16f);
        }
      }
    }
  }
  EXPECT_GT(taps, 200);
}

}  // namespace
}  // namespace quintaro::testing
