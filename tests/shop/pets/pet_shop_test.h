#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/notifications.h"
#include "entry/start_layer_test.h"

namespace quintaro::testing {

/// The pet popups over the pre-level popup's carousel, with the notifications they post written
/// down as "name payload".
class PetShopTest : public StartLayerTest {
 protected:
  void SetUp() override {
    StartLayerTest::SetUp();
    auto& notices = engine::NotificationCenter::instance();
    for (const char* name : {"coinChange", "Buy_Pet", "Buy_Pet_Home"}) {
      notices.observe(this, name, [this, name](std::string_view payload) {
        posted.push_back(std::string(name) + " " + std::string(payload));
      });
    }
  }
  void TearDown() override {
    engine::NotificationCenter::instance().removeAll(this);
    StartLayerTest::TearDown();
  }

  /// The child of `parent` of class T added last, or null.
  template <class T>
  static T* childOf(const engine::Node& parent) {
    T* found = nullptr;
    for (const auto& child : parent.children()) {
      if (auto* typed = dynamic_cast<T*>(child.get())) found = typed;
    }
    return found;
  }

  /// Turns the carousel to `page` and taps it.
  void tapPet(StartLayer& popup, size_t page) {
    turnTo(popup, page);
    tapNode(*popup.petPageView->pages()[page]);
    frames(1);
  }

  std::vector<std::string> posted;
};

}  // namespace quintaro::testing
