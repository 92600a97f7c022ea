#pragma once

#include <gtest/gtest.h>

#include "core/entry/pre_level_props.h"
#include "core/entry/start_layer.h"
#include "core/services/life_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "level/popups/level_popup_test.h"

namespace quintaro::testing {

/// The pre-level popup on a scene of its own, as the world map opens it, with real touches.
class StartLayerTest : public LevelPopupTest {
 protected:
  /// The popup of `level` on a scene of its own, as the map adds it, once it has opened.
  StartLayer& open(int level) {
    scene_ = engine::Scene::create();
    engine::Director::instance().replaceScene(scene_);
    frames(1);
    auto popup = StartLayer::createWithLevel(level);
    scene_->addChild(popup, StartLayer::kZ, StartLayer::kMapTag);
    seconds(1.2f);
    return *popup;
  }
  void setLives(int lives, bool unlimited = false) {
    LifeSystem& clock = *LifeSystem::getInstance();
    clock.normalRegen = true;
    clock.unlimitedSeconds = 0;
    if (unlimited) clock.set30Min();
    clock.addLife(lives - clock.getLife());
  }
  engine::Node& slotButton(const StartLayer& popup, int index) const {
    return *popup.stepPanel->findByName(preLevelProp(index).button);
  }
  bool taken(const StartLayer& popup, int index) const {
    return slotButton(popup, index).findByName("Sprite_10")->isVisible();
  }
  void turnTo(StartLayer& popup, size_t page) {
    while (popup.petPageView->currentPageIndex() < page) {
      tapNode(*popup.rightArrow);
      seconds(0.5f);
    }
  }
  bool startedLevel() const { return engine::Director::instance().runningScene() != scene_.get(); }

  void TearDown() override {
    setLives(5);
    LevelPopupTest::TearDown();
  }

  engine::Ref<engine::Scene> scene_;
};

}  // namespace quintaro::testing
