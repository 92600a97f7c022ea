#pragma once

#include <string>

#include "core/rewards/milestones/cheng_jiu_dao_ju_layer.h"
#include "engine/render/label.h"
#include "engine/scene/notifications.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "map/map_screen_test.h"

namespace quintaro::testing {

/// The star milestones of a page on the world map, worked with real touches.
class MilestonesTest : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    enterMap(LEVEL_TYPE_FROM_MENU, 1);
    engine::NotificationCenter::instance().observe(this, "reflashChengjiuCell",
                                                   [this](std::string_view) { ++refreshes; });
  }
  void TearDown() override {
    engine::NotificationCenter::instance().removeAll(this);
    MapScreenTest::TearDown();
  }

  static engine::Store& store() { return engine::Store::current(); }

  /// The popup of page `pageIndex` with `star` stars and `claimed` milestones claimed, as an
  /// achievements row opens it, once its board has popped in.
  ChengJiuDaoJuLayer& open(int pageIndex, int star, int claimed) {
    store().setInt("map_" + std::to_string(pageIndex + 1) + "_star_have_get", claimed);
    auto popup = ChengJiuDaoJuLayer::createWithType(pageIndex, {.star = star, .starHaveGet = claimed});
    map->addChild(popup, ChengJiuDaoJuLayer::kZ);
    seconds(0.6f);
    return *popup;
  }

  /// The node of milestone `k` (0 to 2).
  static engine::Node& milestone(const ChengJiuDaoJuLayer& popup, int k) {
    static constexpr std::string_view kNodes[] = {"k", "k_0", "k_1"};
    return *popup.child(kNodes[k]);
  }
  static engine::Node& part(const ChengJiuDaoJuLayer& popup, int k, std::string_view name) {
    return *milestone(popup, k).findByName(name);
  }
  static engine::ui::Button& claimButton(const ChengJiuDaoJuLayer& popup, int k) {
    return dynamic_cast<engine::ui::Button&>(part(popup, k, "Button_2"));
  }
  static std::string text(engine::Node& label) { return dynamic_cast<engine::Label&>(label).string(); }

  /// What milestone `k` shows: "ready", "waiting" (its button grey), "claimed", "locked", or the
  /// marks it shows when none of those.
  static std::string state(const ChengJiuDaoJuLayer& popup, int k) {
    engine::ui::Button& claim = claimButton(popup, k);
    bool claimed = part(popup, k, "yilin").isVisible();
    bool locked = part(popup, k, "hei").isVisible();
    if (claim.isVisible() && claim.isEnabled() && claim.isTouchEnabled() && !claimed && !locked)
      return "ready";
    if (claim.isVisible() && !claim.isEnabled() && !claim.isTouchEnabled() && !claimed && !locked)
      return "waiting";
    if (!claim.isVisible() && claimed && !locked) return "claimed";
    if (!claim.isVisible() && !claimed && locked) return "locked";
    if (!claim.isVisible() && !claimed && !locked) return "none";
    return "mixed";
  }
  /// The reward icons milestone `k` shows, by name.
  static std::string icons(const ChengJiuDaoJuLayer& popup, int k) {
    std::string shown;
    for (std::string_view icon : {"jiangpin", "jiangpin_0", "jiangpin_1", "jiangpin_2", "jiangpin_3",
                                  "jiangpin_4", "jiangpin_5", "jiangpin_6", "jiangpin_7"}) {
      if (part(popup, k, icon).isVisible()) shown += (shown.empty() ? "" : " ") + std::string(icon);
    }
    return shown;
  }

  /// The milestones popup on the map, or null.
  engine::Ref<ChengJiuDaoJuLayer> shownPopup() const {
    for (const auto& child : map->children()) {
      if (auto popup = std::dynamic_pointer_cast<ChengJiuDaoJuLayer>(child)) return popup;
    }
    return nullptr;
  }

  size_t calls(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& call : javaCalls) n += call.starts_with(prefix) ? 1 : 0;
    return n;
  }

  int refreshes = 0;
};

}  // namespace quintaro::testing
