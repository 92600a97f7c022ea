// Every level button of every map page, on short, common and tall screens, through the player's
// own touches: scrolled in steps from the page's bottom to its top, each button is tapped where it
// is drawn, near the top and near the bottom of the screen, and opens the pre-level popup of its
// own level; a drag that starts on a button opens nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "core/entry/start_layer.h"
#include "core/map/screen/level_scene.h"
#include "core/services/animation_pool.h"
#include "drive/driver.h"
#include "drive/scene_walk.h"
#include "engine/scene/director.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace quintaro::testing {
namespace {

using drive::Answer;

constexpr int kPages = 10;
constexpr int kLevelsPerPage = 40;
constexpr float kWidth = 800;

/// A level button as the screen shows it: the middle of its round face and its half sizes, in
/// screen points.
struct Shown {
  float x = 0, y = 0, rx = 0, ry = 0;
  bool whole = false;  // between the screen's top and bottom, and at most a quarter past a side
  /// With a margin of a fifth of the half sizes: the edges of a face standing at a slant are hit
  /// a few points off where its box says.
  bool boxCovers(float px, float py) const {
    return std::abs(px - x) <= rx * 1.2f && std::abs(py - y) <= ry * 1.2f;
  }
};

class MapReach : public ::testing::TestWithParam<int> {
 protected:
  MapReach() : height(static_cast<float>(GetParam())), driver(options(GetParam()), std::make_unique<App>()) {}

  static drive::Options options(int height) {
    drive::Options chosen;
    chosen.seed = 1;
    chosen.size = {800, height};
    chosen.bakedAssets = {QUINTARO_ASSETS_DIR};
    return chosen;
  }

  Answer run(const std::string& line) {
    Answer answer = driver.run(line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    return answer;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) run("wait 0.0166667");
  }

  LevelScene& map() {
    auto live = AnimationPool::getInstance().liveLevelScene.lock();
    if (!live) throw std::runtime_error("no world map");
    return *live;
  }
  /// The level of the pre-level popup on the map, 0 when none is open.
  int popupLevel() {
    auto* popup = dynamic_cast<StartLayer*>(map().childByTag(LevelScene::kStartTag).get());
    return popup ? popup->level : 0;
  }
  int openPopups() {
    const auto& children = map().children();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(), [](const engine::Ref<engine::Node>& child) {
          return dynamic_cast<StartLayer*>(child.get()) != nullptr;
        }));
  }
  void closePopup() {
    run("back");
    for (int i = 0; i < 120 && popupLevel() != 0; ++i) frames(1);
    ASSERT_EQ(popupLevel(), 0) << "the back key closes the pre-level popup";
  }

  /// The scroll position, 0 at the page's top and 1 at its bottom.
  float scrolled() {
    engine::ui::ScrollView& view = *map().scrollView;
    engine::Rect range = view.offsetRange();
    return (view.offset().y - range.minY()) / (range.maxY() - range.minY());
  }

  /// A finger drags `dy` screen points in small moves a frame apart, rests, lifts, and the view
  /// settles.
  void drag(float dy) { dragFrom({kWidth / 2, height / 2 - dy / 2}, dy); }
  void dragFrom(const Shown& from, float dy) {
    float x = from.x, y = from.y;
    run(fmt("down", x, y));
    frames(1);
    constexpr int kMoves = 10;
    for (int i = 1; i <= kMoves; ++i) {
      run(fmt("move", x, y + dy * static_cast<float>(i) / kMoves));
      frames(1);
    }
    frames(6);
    run(fmt("up", x, y + dy));
    frames(30);
  }
  static std::string fmt(const char* what, float x, float y) {
    return std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
  }

  /// The level buttons the tree shows on the screen, by level. A face comes just before its
  /// number in the tree.
  std::map<int, Shown> shownButtons() {
    Answer tree = run("tree");
    std::map<int, Shown> out;
    std::string facePath;
    std::optional<Shown> face;
    for (const Answer& node : tree["nodes"]) {
      std::string path = node["path"];
      const Answer& box = node["box"];
      float x = box[0], y = box[1], w = box[2], h = box[3];
      if (path.ends_with("/Button_40")) {
        facePath = path;
        face.reset();
        float across = std::min(x + w, kWidth) - std::max(x, 0.f);
        // Faces behind the eye come out huge and are not on the screen.
        if (w < kWidth && y + h > 0 && y < height && across > 0)
          face = Shown{x + w / 2, y + h / 2, w / 2, h / 2, y >= 0 && y + h <= height && across >= 0.75f * w};
      } else if (face && path == facePath + "/BitmapFontLabel_1" && node.contains("text")) {
        out[std::stoi(node["text"].get<std::string>())] = *face;
        face.reset();
      }
    }
    return out;
  }

  /// The screen boxes of the bars' buttons, which take touches before the map does.
  std::vector<engine::Rect> barButtons() {
    std::vector<engine::Rect> boxes;
    engine::Node* bars = map().hudNode.get();
    for (const drive::ShownNode& shown : drive::visibleNodes(*engine::Director::instance().runningScene())) {
      auto* widget = dynamic_cast<engine::ui::Widget*>(shown.node);
      if (!bars || !widget || !widget->isTouchEnabled()) continue;
      for (engine::Node* up = shown.node; up; up = up->parent()) {
        if (up == bars) boxes.push_back(shown.box);
      }
    }
    return boxes;
  }

  /// The point of the face of `level` nearest its middle, within its inner part and on the screen,
  /// that neither another face's box nor a bar covers.
  std::optional<engine::Vec2> freePoint(const std::map<int, Shown>& shown, int level,
                                        const std::vector<engine::Rect>& bars) const {
    const Shown& face = shown.at(level);
    std::optional<engine::Vec2> best;
    float bestDistance = 2;
    for (float u = -0.6f; u <= 0.61f; u += 0.1f) {
      for (float v = -0.6f; v <= 0.61f; v += 0.1f) {
        float distance = u * u + v * v;
        if (distance > 0.36f || distance >= bestDistance) continue;
        float px = face.x + u * face.rx, py = face.y + v * face.ry;
        if (px < 1 || px > kWidth - 1) continue;
        bool covered = std::any_of(shown.begin(), shown.end(), [&](const auto& other) {
          return other.first != level && other.second.boxCovers(px, py);
        });
        covered = covered || std::any_of(bars.begin(), bars.end(), [&](const engine::Rect& bar) {
                    return bar.contains({px, py});
                  });
        if (covered) continue;
        best = engine::Vec2{px, py};
        bestDistance = distance;
      }
    }
    return best;
  }

  /// Scrolls to the page's bottom end (`direction` -1) or top end (+1) without pulling past it.
  void scrollToEnd(int direction) {
    for (int i = 0; i < 40; ++i) {
      float remaining = direction < 0 ? 1 - scrolled() : scrolled();
      if (remaining < 0.001f) return;
      drag(static_cast<float>(-direction) * std::min(kStep, std::max(30.f, remaining * 2000)));
      EXPECT_EQ(popupLevel(), 0) << "a drag opens nothing";
      if (popupLevel() != 0) closePopup();
    }
    FAIL() << "the view does not reach the end";
  }

  /// Scrolls to the top end (+1) or the bottom end (-1) in steps, each drag starting on a button,
  /// and taps every button where it is first shown whole. Gives the levels whose own popup opened.
  std::set<int> sweep(int direction) {
    std::set<int> tapped;
    for (int step = 0; step < 60; ++step) {
      std::map<int, Shown> shown = shownButtons();
      std::vector<engine::Rect> bars = barButtons();
      for (const auto& [level, at] : shown) {
        if (!at.whole || tapped.contains(level)) continue;
        // A face is tapped at the point of it nearest its middle that no neighbour's box covers;
        // one squeezed out of sight at the top of the screen is tapped a step later.
        std::optional<engine::Vec2> point = freePoint(shown, level, bars);
        if (!point) continue;
        tapped.insert(level);
        run(fmt("tap", point->x, point->y));
        frames(3);
        EXPECT_EQ(popupLevel(), level) << "tapped at " << point->x << ", " << point->y << " of " << height;
        EXPECT_EQ(openPopups(), 1) << "level " << level;
        if (popupLevel() != 0) closePopup();
      }
      float end = direction > 0 ? scrolled() : 1 - scrolled();
      if (end < 0.001f) break;
      // The drag starts on a button and must open nothing.
      Shown from{kWidth / 2, height / 2, 0, 0};
      for (const auto& [level, at] : shown) {
        if (at.whole && std::abs(at.y - height / 2) < std::abs(from.y - height / 2)) from = at;
      }
      float dy = static_cast<float>(-direction) * std::min(kStep, std::max(30.f, end * 2000));
      dragFrom(from, dy);
      EXPECT_EQ(popupLevel(), 0) << "a drag from a button opens nothing";
      if (popupLevel() != 0) closePopup();
    }
    return tapped;
  }

  static constexpr float kStep = 250;
  float height;
  drive::Driver driver;
};

TEST_P(MapReach, EveryButtonOfEveryPageOpensItsOwnLevelAtTheTopAndTheBottomOfTheScreen) {
  run("set CURR_LEVEL int 400");
  for (int level = 1; level <= kPages * kLevelsPerPage; ++level)
    run("set LEVEL_" + std::to_string(level) + "_STAR int " + std::to_string(1 + level % 3));
  run("until MainScene 60");
  run("wait 2.5");
  run("tap Panel_1/Button_1");
  run("until LevelScene");
  run("wait 2");
  ASSERT_EQ(map().pageIndex, kPages - 1) << "the last page shows the last level";
  ASSERT_EQ(popupLevel(), 0);

  for (int page = kPages; page >= 1; --page) {
    SCOPED_TRACE("page " + std::to_string(page));
    ASSERT_EQ(map().pageIndex, page - 1);
    int first = (page - 1) * kLevelsPerPage + 1;
    // Scrolling up, a button is first shown whole where it stands highest on the screen; scrolling
    // down, where it stands lowest. It is tapped there.
    scrollToEnd(-1);
    std::set<int> high = sweep(+1);
    std::set<int> low = sweep(-1);
    for (int level = first; level < first + kLevelsPerPage; ++level) {
      EXPECT_TRUE(high.contains(level)) << "level " << level << " is never tapped near the top";
      EXPECT_TRUE(low.contains(level)) << "level " << level << " is never tapped near the bottom";
    }
    if (page == 1) break;
    // Held past its bottom until the page below is in, the page gives way to it.
    float x = kWidth / 2, y = height / 2;
    run(fmt("down", x, y));
    for (int i = 1; i <= 10; ++i) {
      run(fmt("move", x, y + 30.f * static_cast<float>(i)));
      frames(1);
    }
    for (int i = 0; i < 300 && !map().pageBusy; ++i) frames(1);
    run(fmt("up", x, y + 300));
    for (int i = 0; i < 20 && map().pageBusy; ++i) run("wait 0.5");
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, MapReach, ::testing::Values(1067, 1280, 1600),
                         [](const ::testing::TestParamInfo<int>& shown) {
                           return std::to_string(shown.param);
                         });

}  // namespace
}  // namespace quintaro::testing
