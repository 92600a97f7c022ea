// A level face standing on the map is hit exactly where it is drawn: a tap at the rim of a face,
// where its neighbour shows round it or the ground does, opens the level drawn there, or nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/entry/start_layer.h"
#include "core/map/screen/level_scene.h"
#include "engine/ui/scroll_view.h"
#include "map/map_test.h"
#include "map/shown_faces.h"

namespace quintaro::testing {
namespace {

class LevelFaceHit : public MapTest {
 protected:
  int popupLevel() const {
    auto* popup = dynamic_cast<StartLayer*>(map().childByTag(LevelScene::kStartTag).get());
    return popup ? popup->level : 0;
  }
};

TEST_F(LevelFaceHit, ATapAtTheRimOfAFaceOpensTheLevelDrawnThere) {
  enter(LEVEL_TYPE_RETRY, 1, 400);
  seconds(1.5f);
  ShownFaces faces(map(), 1);
  int taps = 0;
  // Low on the page, where the road winds close and the faces near the top of the screen overlap.
  for (float scrolled : {25.f, 75.f}) {
    map().scrollView->scrollToPercentVertical(scrolled);
    frames(2);
    faces.look();
    for (int k = 0; k < ShownFaces::kFaces; ++k) {
      engine::Rect box = faces.boxOf(k);
      if (box.minY() < 0 || box.maxY() > 1280 || box.minX() < 0 || box.maxX() > 800) continue;
      // Round the rim, just inside and just outside the face's box.
      for (int degrees = 0; degrees < 360; degrees += 30) {
        for (float reach : {0.97f, 1.03f}) {
          float turn = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
          engine::Vec2 at{box.center().x + reach * box.size.width / 2 * std::cos(turn),
                          box.center().y + reach * box.size.height / 2 * std::sin(turn)};
          if (faces.barAt(at)) continue;
          int drawn = faces.topAt(at) + 1;
          tapAt(at);
          ++taps;
          EXPECT_EQ(popupLevel(), drawn) << "tapped at " << at.x << ", " << at.y << " by level " << k + 1;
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
