#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/shop/gifts/gifts_layer.h"
#include "core/ui/get_reward_layers.h"
#include "engine/base/clock.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "level/popups/level_popup_test.h"

namespace quintaro::testing {

/// The gift popup on the baked assets, opened the way its openers open it: on a screen of its own
/// as the world map does, or on a level's game screen with the level set. Its buttons are tapped
/// with real touches and the store's answers come as the Java side gives them.
class GiftsTest : public LevelPopupTest {
 protected:
  void SetUp() override {
    LevelPopupTest::SetUp();
    useClock(kNoonUtc);
  }

  /// The wall clock from `seconds` since 1970 on, moving with the frames that `run` steps.
  void useClock(int64_t seconds) {
    clockStart_ = seconds * 1'000'000;
    clockFrames_ = 0;
    engine::clock::setSource([this] { return clockStart_ + clockFrames_ * 1'000'000 / 60; });
  }
  void run(float s) {
    auto steps = static_cast<int>(std::lround(s * 60));
    for (int i = 0; i < steps; ++i) {
      ++clockFrames_;
      frames(1);
    }
  }
  int64_t now() const { return (clockStart_ + clockFrames_ * 1'000'000 / 60) / 1'000'000; }

  /// The popup on a screen of its own, as the map adds it.
  GiftsLayer& openOnMap(GIFT_TYPE kind) {
    auto scene = engine::Scene::create();
    mapScreen_ = engine::Layer::create();
    scene->addChild(mapScreen_);
    engine::Director::instance().replaceScene(scene);
    auto gifts = GiftsLayer::createWithType(kind);
    mapScreen_->addChild(gifts, GiftsLayer::kMapZ, GiftsLayer::kMapTag);
    run(0.6f);
    return *gifts;
  }
  engine::Layer& mapScreen() const { return *mapScreen_; }

  /// The popup over a level's board, as the board and the revive offer add it.
  GiftsLayer& openInLevel(GIFT_TYPE kind, int level = 21) {
    play({.rows = {"111222333"}, .level = level});
    EXPECT_TRUE(untilReady());
    auto gifts = GiftsLayer::createWithType(kind);
    screen().addChild(gifts, GiftsLayer::kLevelZ);
    gifts->gameLevel = level;
    run(0.6f);
    return *gifts;
  }

  void tapBuy(GiftsLayer& gifts) { tapNode(*gifts.button("Button_1")); }
  void tapClose(GiftsLayer& gifts) { tapNode(*gifts.button("guanbi")); }

  /// The store's answer to the purchase asked for, a frame later.
  void storeAnswers(int result, int goodsId) {
    SDKUtil::getInstance().OnGetBuyResponse(result, goodsId);
    frames(1);
  }

  static GetRewardLayers* rewardPopupOf(GiftsLayer& gifts) {
    GetRewardLayers* found = nullptr;
    for (const auto& child : gifts.children()) {
      if (auto* reward = dynamic_cast<GetRewardLayers*>(child.get())) found = reward;
    }
    return found;
  }

  /// 12:00 UTC on 15 June 2026.
  static constexpr int64_t kNoonUtc = 1781524800;
  static constexpr int64_t kMinute = 60;
  static constexpr int64_t kHour = 60 * kMinute;

 private:
  int64_t clockStart_ = 0;
  int64_t clockFrames_ = 0;
  engine::Ref<engine::Layer> mapScreen_;
};

}  // namespace quintaro::testing
