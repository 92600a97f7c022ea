#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/shop/shop/shop_buy_layer.h"
#include "core/shop/shop/shop_layer.h"
#include "engine/animation/layout.h"
#include "map/map_screen_test.h"
#include "sdk/answers.h"

namespace quintaro::testing {

/// The shop opened from the world map's counters, worked with real touches, and the store's and
/// the video's answers as the Java side gives them.
class ShopTest : public MapScreenTest {
 protected:
  static constexpr int kShownLevel = 20;

  /// The map with the shop opened from its coins counter ("Button_4_0") or its diamonds counter
  /// ("Button_4").
  ShopLayer& openFrom(std::string_view counter) {
    sdk_keys::kHighestLevel.set(kShownLevel);
    enterMap(LEVEL_TYPE_RETRY, kShownLevel);
    seconds(2.2f);  // the bars have come in
    if (auto start = map->childByTag(LevelScene::kStartTag)) start->removeFromParent();
    tapNode(*map->hudNode->findByName(counter));
    seconds(0.6f);  // it has popped in
    return shop();
  }

  ShopLayer& shop() const {
    auto* found = dynamic_cast<ShopLayer*>(map->childByTag(LevelScene::kShopTag).get());
    if (!found) throw std::runtime_error("no shop on the map");
    return *found;
  }
  bool shopOpen() const { return dynamic_cast<ShopLayer*>(map->childByTag(LevelScene::kShopTag).get()); }

  /// The node `name` of the shop, below `under` when given.
  static engine::Node& in(const Popup& popup, std::string_view name, const engine::Node* under = nullptr) {
    return *layoutChild<engine::Node>(popup.layout(), name, under);
  }
  static bool visible(const Popup& popup, std::string_view name, const engine::Node* under = nullptr) {
    return in(popup, name, under).isVisible();
  }

  ShopBuyLayer* confirmation() const {
    for (const auto& child : shop().children()) {
      if (auto* found = dynamic_cast<ShopBuyLayer*>(child.get())) return found;
    }
    return nullptr;
  }

  /// The store's answer to a purchase, acted on at the next frame.
  void storeAnswers(int result, int goodsId) {
    answers::purchase(result, goodsId);
    frames(2);
  }

  size_t calls(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& call : javaCalls) n += call.starts_with(prefix) ? 1 : 0;
    return n;
  }
};

}  // namespace quintaro::testing
