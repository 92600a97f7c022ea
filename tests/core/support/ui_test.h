#pragma once

#include <string>
#include <string_view>

#include "engine/animation/content_test.h"
#include "engine/input/dispatcher.h"
#include "engine/store/store.h"

namespace quintaro::testing {

/// A running scene, an empty save and small stand-ins for the curtain's and the popup base's
/// layouts and pictures. The curtain's tip panel holds the three tips under "Panel_1".
class UiTest : public engine::testing::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    engine::Store::install(engine::Store::open("").store);
    engine::input::Dispatcher::instance().reset();
    loadSheet("ui/ui.plist", {"BG/commonBg.png", "ui/button.png"});
    write("CSBs/Guochangyindao.csb", R"({"length": 20, "root": {"size": [800, 1280], "children": [
      {"name": "Panel_1", "type": "panel", "size": [800, 1280], "children": [
        {"name": "jinglin"}, {"name": "huojian"}, {"name": "bianfu"}]}]}})");
    write("CSBs/loadingLayer.csb", R"({"length": 80, "root": {"name": "trees"}})");
    write("CSBs/loadingLayer_men.csb", R"({"length": 87, "root": {"name": "doors"}})");
  }
  void TearDown() override {
    engine::input::Dispatcher::instance().reset();
    engine::Store::install(nullptr);
    ContentTest::TearDown();
  }

  /// A layout with buttons of 100 x 60 at the given centres, and an opening and a closing range.
  std::string buttonsLayout(std::string_view buttons) {
    return std::string(R"({"length": 60, "root": {"size": [800, 1280], "children": [)") +
           std::string(buttons) + "]}}";
  }
  static std::string button(std::string_view name, int x, int y) {
    return R"({"name": ")" + std::string(name) + R"(", "type": "button", "normal": "ui/button.png", )" +
           R"("size": [100, 60], "position": [)" + std::to_string(x) + ", " + std::to_string(y) + "]}";
  }

  void tap(float x, float y) {
    engine::input::Dispatcher::instance().touchDown({x, y});
    engine::input::Dispatcher::instance().touchUp({x, y});
  }
  void backKey() {
    engine::input::Dispatcher::instance().keyPressed(engine::input::Key::Back);
    engine::input::Dispatcher::instance().keyReleased(engine::input::Key::Back);
  }
  int coins() const { return engine::Store::current().getInt("Coin", 0); }
  void setCoins(int value) { engine::Store::current().setInt("Coin", value); }
};

}  // namespace quintaro::testing
