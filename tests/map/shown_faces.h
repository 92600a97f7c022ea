#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "core/map/buttons/levels_button.h"
#include "core/map/screen/level_scene.h"
#include "engine/input/dispatcher.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"

namespace quintaro::testing {

/// What the player sees of the level faces of the page shown: where each face is drawn on the
/// screen, read off the pixels of the picture it shows, and what the bars cover.
class ShownFaces {
 public:
  /// The faces of the page that shows `firstLevel` as its first.
  ShownFaces(const LevelScene& map, int firstLevel) : map_(map) {
    for (int half = 0; half < map::Levels::kPoolSize; half += kFaces) {
      const map::LevelsButton& first = *map::Levels::levelsArr[half];
      if (first.isRunning() && first.level() == firstLevel) first_ = half;
    }
  }

  static constexpr int kFaces = 40;
  /// How far from a side of the screen a finger lands at least.
  static constexpr float kEdge = 4;

  const map::LevelsButton& button(int k) const { return *map::Levels::levelsArr[first_ + k]; }
  const engine::ui::Button& face(int k) const { return *button(k).faceButton(); }

  /// Whether the picture that a face shows is drawn (not wholly transparent) under a point of the
  /// screen, where the camera's line of sight meets the face.
  static bool drawnAt(const engine::ui::Button& face, engine::Vec2 screen) {
    const auto* picture = dynamic_cast<const engine::Sprite*>(face.shownPicture());
    std::optional<engine::Vec2> local = engine::input::localPointFor(face, face, screen);
    if (!picture || !local || !face.isVisibleInTree()) return false;
    const engine::SpriteFrame& frame = *picture->spriteFrame();
    const engine::Texture& texture = *frame.texture;
    engine::Size box = face.contentSize();
    auto x = static_cast<int>(std::floor(local->x - (box.width - frame.rect.size.width) / 2));
    auto y = static_cast<int>(std::floor(local->y - (box.height - frame.rect.size.height) / 2));
    if (x < 0 || y < 0 || x >= static_cast<int>(frame.rect.size.width) ||
        y >= static_cast<int>(frame.rect.size.height))
      return false;
    auto column = static_cast<size_t>(frame.rect.origin.x) + static_cast<size_t>(x);
    auto row = static_cast<size_t>(frame.rect.origin.y + frame.rect.size.height) - 1 - static_cast<size_t>(y);
    return texture.pixels()[(row * static_cast<size_t>(texture.width()) + column) * 4 + 3] != 0;
  }

  /// The index of the face drawn on top under a point of the screen, or -1.
  int topAt(engine::Vec2 screen) const {
    int top = -1;
    for (int k = 0; k < kFaces; ++k) {
      if (!boxes_[k].contains(screen)) continue;
      if ((top < 0 || button(k).localZOrder() > button(top).localZOrder()) && drawnAt(face(k), screen))
        top = k;
    }
    return top;
  }

  /// Takes the faces' boxes on the screen anew, after the page moved.
  void look() {
    for (int k = 0; k < kFaces; ++k) boxes_[k] = boxOf(k);
  }

  /// Whether a button of the bars, which take touches before the map, is under a point.
  bool barAt(engine::Vec2 screen) const {
    engine::input::Touch touch;
    // The bars are drawn flat, by the camera of the screen itself.
    touch.screen = touch.location = screen;
    return map_.hudNode && barAt(*map_.hudNode, touch);
  }

  /// The box of a face on the screen.
  engine::Rect boxOf(int k) const {
    const engine::ui::Button& shown = face(k);
    engine::Size size = shown.contentSize();
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (engine::Vec2 corner :
         {engine::Vec2{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}}) {
      engine::Vec2 at = onScreen(shown, corner);
      low = {std::min(low.x, at.x), std::min(low.y, at.y)};
      high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
  }

  /// The point nearest the middle of a face (after `look`) that stands between the top and the
  /// bottom of the screen, at most a quarter past a side, where the player can tap it: on the
  /// screen, the face drawn on top there and no bar over it. Nothing when there is none.
  std::optional<engine::Vec2> tapPoint(int k, engine::Size screen) const {
    const engine::Rect& box = boxes_[k];
    float across = std::min(box.maxX(), screen.width) - std::max(box.minX(), 0.f);
    if (box.minY() < 0 || box.maxY() > screen.height || across < 0.75f * box.size.width) return std::nullopt;
    for (engine::Vec2 offset : offsets()) {
      engine::Vec2 at{box.center().x + offset.x * box.size.width,
                      box.center().y + offset.y * box.size.height};
      bool onScreen = at.x >= kEdge && at.x <= screen.width - kEdge;
      if (onScreen && topAt(at) == k && !barAt(at)) return at;
    }
    return std::nullopt;
  }

 private:
  /// Points of a face's box, as fractions of its sizes from its middle, nearest the middle first.
  static const std::vector<engine::Vec2>& offsets() {
    static const std::vector<engine::Vec2> sorted = [] {
      std::vector<engine::Vec2> points;
      for (int u = -5; u <= 5; ++u)
        for (int v = -5; v <= 5; ++v)
          points.push_back({0.1f * static_cast<float>(u), 0.1f * static_cast<float>(v)});
      std::stable_sort(points.begin(), points.end(), [](engine::Vec2 a, engine::Vec2 b) {
        return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
      });
      return points;
    }();
    return sorted;
  }

  static bool barAt(const engine::Node& node, const engine::input::Touch& touch) {
    if (!node.isVisible()) return false;
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
    if (widget && widget->isTouchEnabled() && widget->hitTest(touch)) return true;
    return std::any_of(node.children().begin(), node.children().end(),
                       [&touch](const auto& child) { return barAt(*child, touch); });
  }

  engine::Vec2 onScreen(const engine::Node& node, engine::Vec2 local) const {
    const engine::Camera& camera = *map_.tiltedCamera;
    glm::vec4 clip = camera.viewProjection() * node.worldTransform3D() * glm::vec4(local.x, local.y, 0, 1);
    // Behind the eye: nowhere on the screen.
    if (clip.w <= 0) return {-1e9f, -1e9f};
    engine::Size view = camera.viewSize();
    return {(clip.x / clip.w + 1) / 2 * view.width, (clip.y / clip.w + 1) / 2 * view.height};
  }

  const LevelScene& map_;
  int first_ = 0;
  std::array<engine::Rect, kFaces> boxes_{};
};

}  // namespace quintaro::testing
