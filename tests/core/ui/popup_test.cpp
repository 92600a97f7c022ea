#include "core/ui/popup.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "core/support/ui_test.h"
#include "core/ui/base_layer.h"
#include "core/ui/button.h"
#include "core/ui/countdown.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "support/scratch_folder.h"

namespace quintaro::testing {
namespace {

constexpr int kPrice = 100;
constexpr int kReward = 500;
constexpr float kFlightSeconds = 1;

/// A little offer: Buy pays, flies a coin for a second and grants the coins when it lands, then
/// closes (without the price it opens a hint instead, and the offer stays); Close closes; Info
/// opens a hint each time it is tapped.
class TinyOffer : public BaseLayer {
 public:
  void initUi() {
    openLayout("CSBs/offer.csb", {.open = {0, 20}, .close = {30, 50}, .closeDelay = 0.4f});
    onTap(*button("Button_buy"), [this] { buy(); });
    onChoice(*button("Button_close"), [this] { close(); });
    onTap(*button("Button_info"), [this] { ++hints; });
  }

  int hints = 0;

 private:
  void buy() {
    engine::Store& store = engine::Store::current();
    if (store.getInt("Coin", 0) < kPrice) {
      ++hints;
      return;
    }
    // Paid for, the offer will leave: this is its choice.
    if (!choose()) return;
    store.setInt("Coin", store.getInt("Coin", 0) - kPrice);
    int grant = holdGrant([] {
      engine::Store::current().setInt("Coin", engine::Store::current().getInt("Coin", 0) + kReward);
    });
    auto coin = engine::Node::create();
    layout().addChild(coin);
    coin->runAction(engine::sequence(engine::moveTo(kFlightSeconds, {100, 1200}), engine::call([this, grant] {
                                       makeGrant(grant);
                                       close();
                                     })));
  }
};

class PopupTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    write("CSBs/offer.csb",
          buttonsLayout(button("Button_buy", 200, 640) + "," + button("Button_close", 400, 640) + "," +
                        button("Button_info", 600, 640)));
    write("CSBs/screen.csb", buttonsLayout(button("Button_map", 400, 200)));
    auto screen = engine::layouts::createNode("CSBs/screen.csb");
    scene->addChild(screen);
    onButton(*screen->childAs<engine::ui::Button>("Button_map"), [this] { ++mapTaps; });
    setCoins(kPrice);
  }

  engine::Ref<TinyOffer> openOffer() {
    auto offer = engine::make<TinyOffer>();
    offer->initUi();
    scene->addChild(offer, 10000);
    frames(1);
    return offer;
  }

  int mapTaps = 0;
};

TEST_F(PopupTest, ItsBaseSwallowsTouchesOutsideItsButtonsAndLetsItsButtonsHaveTheirs) {
  tap(400, 200);
  ASSERT_EQ(mapTaps, 1);
  auto offer = openOffer();
  tap(400, 200);
  tap(600, 640);
  EXPECT_EQ(mapTaps, 1);
  EXPECT_EQ(offer->hints, 1);
}

TEST_F(PopupTest, TheFirstChoiceHolds) {
  setCoins(0);
  auto offer = openOffer();
  tap(200, 640);  // refused: no choice is made
  EXPECT_EQ(offer->hints, 1);
  setCoins(3 * kPrice);
  tap(200, 640);
  // While the coin flies: another Buy, a Close, and a hint all do nothing.
  tap(200, 640);
  tap(400, 640);
  tap(600, 640);
  EXPECT_EQ(coins(), 2 * kPrice);
  EXPECT_EQ(offer->hints, 1);
  seconds(kFlightSeconds + 0.1f);
  EXPECT_EQ(coins(), 2 * kPrice + kReward);
  seconds(0.4f);
  EXPECT_EQ(offer->parent(), nullptr);
  EXPECT_EQ(coins(), 2 * kPrice + kReward);

  // Closed first, the offer sells nothing during its closing range.
  auto again = openOffer();
  tap(400, 640);
  tap(200, 640);
  seconds(1);
  EXPECT_EQ(coins(), 2 * kPrice + kReward);
  EXPECT_EQ(again->parent(), nullptr);
}

TEST_F(PopupTest, AGrantWaitingOnItsAnimationIsMadeOnceWhenThePopupGoesFirst) {
  auto offer = openOffer();
  tap(200, 640);
  ASSERT_EQ(coins(), 0);
  // The player leaves (the scene is replaced, as Next does) before the coin lands.
  seconds(kFlightSeconds / 2);
  engine::Director::instance().replaceScene(engine::Scene::create());
  frames(1);
  EXPECT_EQ(coins(), kReward);
  EXPECT_EQ(offer->pendingGrants(), 0u);

  // A grant already made is not made again.
  offer->makeGrant(0);
  EXPECT_EQ(coins(), kReward);
}

/// The coins as the save file holds them, read on a connection of its own, as the next process
/// started on the file would.
int savedCoins(const std::string& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = 'Coin'", -1, &row, nullptr);
  int coins = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int(row, 0) : -1;
  sqlite3_finalize(row);
  sqlite3_close(db);
  return coins;
}

TEST_F(PopupTest, APriceAndTheGrantItWaitsForReachTheSaveInOneCommit) {
  const testing_support::ScratchFolder folder("popup-save");
  const std::string save = (folder / "save.db").string();
  engine::Store::install(engine::Store::open(save).store);
  setCoins(kPrice);
  engine::Store::current().commit();
  // Each frame commits, as the host's do.
  auto play = [](float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      engine::Director::instance().tick(1.0f / 60);
      engine::Store::current().commit();
    }
  };

  auto first = openOffer();
  tap(200, 640);
  engine::Store::current().commit();
  play(kFlightSeconds / 2);
  EXPECT_EQ(coins(), 0) << "paid";
  EXPECT_EQ(savedCoins(save), kPrice) << "a kill now keeps the coins, with nothing bought";
  play(kFlightSeconds / 2 + 0.1f);
  EXPECT_EQ(savedCoins(save), kReward) << "the price and the grant, in one transaction";

  // A held grant made as its popup goes ends the hold too.
  setCoins(kPrice + 1);
  play(0.5f);
  auto second = openOffer();
  tap(200, 640);
  play(0.1f);
  engine::Director::instance().replaceScene(engine::Scene::create());
  play(0.1f);
  EXPECT_EQ(savedCoins(save), 1 + kReward);
  setCoins(7);
  play(0.1f);
  EXPECT_EQ(savedCoins(save), 7) << "the save is written each frame again";

  engine::Store::install(nullptr);
}

TEST_F(PopupTest, LayoutsMadeForTheDesignFitTheScreenHeight) {
  struct Case {
    float height;
    float scale;
    engine::Vec2 position;
  };
  for (Case c : {Case{1067, 1067.0f / 1280, {400 - 400 * 1067.0f / 1280, 0}}, Case{1280, 1, {0, 0}},
                 Case{1600, 1, {0, 160}}}) {
    engine::Director::instance().setFrameSize({800, c.height});
    auto root = engine::Node::create();
    fitToScreen(*root, ScreenFit::Height);
    EXPECT_NEAR(root->scale(), c.scale, 1e-3) << c.height;
    EXPECT_NEAR(root->positionX(), c.position.x, 0.1) << c.height;
    EXPECT_NEAR(root->positionY(), c.position.y, 0.1) << c.height;
  }
}

TEST(CountdownTest, MinutesUnderAnHourAndHoursFromAnHour) {
  struct Case {
    int seconds;
    const char* countdown;
    const char* minutes;
  };
  for (Case c :
       {Case{0, "00:00", "00:00"}, Case{-5, "00:00", "00:00"}, Case{59, "00:59", "00:59"},
        Case{3599, "59:59", "59:59"}, Case{3600, "01:00:00", "60:00"}, Case{28800, "08:00:00", "480:00"}}) {
    EXPECT_EQ(countdownText(c.seconds), c.countdown) << c.seconds;
    EXPECT_EQ(minutesText(c.seconds), c.minutes) << c.seconds;
  }
}

}  // namespace
}  // namespace quintaro::testing
