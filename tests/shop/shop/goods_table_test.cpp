// The shop's pictures are drawn from a table of the baker's; each pack's price, name and goods
// there must be what the game charges and grants.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/services/shop_deals.h"
#include "core/shop/goods_catalogue.h"
#include "engine/assets/files.h"

namespace quintaro {
namespace {

// Turns the names used in the table into the game's reward types. Lookups use `at`, which throws
// for a name not listed here, so a new kind of goods in the table needs an entry.
const std::map<std::string, int> kRewardOf{{"vine", REWARD_PROP_VINE},
                                           {"three_ball_change", REWARD_PROP_3BALLCHANGE},
                                           {"ten_balls", REWARD_PROP_TENBALLS},
                                           {"little_bomb", REWARD_PROP_BOMB_OUT},
                                           {"bomb", REWARD_PROP_BOMB},
                                           {"colour_ball", REWARD_PROP_COLOR},
                                           {"life", REWARD_LIFE},
                                           {"coins", REWARD_COIN}};

// Reads the whole table as text, and the tests pick its rows out with regular expressions. The
// paths of the table and the assets come from macros set outside this code.
class GoodsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::files::setRoots({QUINTARO_ASSETS_DIR});
    std::ifstream file(QUINTARO_GOODS_TABLE);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an empty
    // table.
    ASSERT_TRUE(file) << QUINTARO_GOODS_TABLE;
    std::stringstream text;
    text << file.rdbuf();
    source = text.str();
  }
  void TearDown() override { engine::files::setRoots({}); }

  // The matches point into `source` and do not copy its text, so `source` must stay unchanged
  // while they are in use.
  std::vector<std::smatch> rows(const std::regex& pattern) const {
    return {std::sregex_iterator(source.begin(), source.end(), pattern), std::sregex_iterator()};
  }
  // Written with two decimals to be compared as text with the table, so 5 reads "5.00". An id
  // without a price throws.
  static std::string price(int goodsId) { return fmt::format("{:.2f}", goodsPrices.at(goodsId)); }

  std::string source;
};

TEST_F(GoodsTable, TheDiamondPacksDrawnAreTheOnesSold) {
  // Captures the id, the price, the diamonds and the hours of unlimited lives.
  auto packs = rows(std::regex(R"re(DiamondPack\((\d+), "([\d.]+)", (\d+), (\d+) \* HOUR\))re"));
  // A row written in another form would simply not match, and the count is what reveals it.
  ASSERT_EQ(packs.size(), 6u);
  for (const std::smatch& pack : packs) {
    int id = std::stoi(pack[1]);
    SCOPED_TRACE(id);
    EXPECT_EQ(pack[2], price(id));
    EXPECT_EQ(std::stoi(pack[3]), packDiamonds(id));
    RewardBundle grant = goodsGrant(id, GoodsSeller::Shop);
    ASSERT_EQ(grant.size(), 2u);
    EXPECT_EQ(grant[0].type, REWARD_ZUAN);
    EXPECT_EQ(grant[0].count, std::stoi(pack[3]));
    EXPECT_EQ(grant[1].type, REWARD_LIFE_TIME);
    // The table gives hours and the grant seconds: 2 hours must be granted as 7200.
    EXPECT_EQ(grant[1].count, std::stoi(pack[4]) * 3600);
  }
}

TEST_F(GoodsTable, TheGiftPacksDrawnHoldTheGoodsTheShopGrantsUnderTheirStoreNames) {
  // The last group is greedy and runs to the final ")),", which takes in the brackets of the
  // single items. The dot does not match a line break, so the contents must stand on one line.
  auto packs = rows(std::regex(R"re(GiftPack\((\d+), "([\d.]+)", "([^"]+)", \((.*)\)\),)re"));
  ASSERT_EQ(packs.size(), 4u);
  for (const std::smatch& pack : packs) {
    int id = std::stoi(pack[1]);
    SCOPED_TRACE(id);
    EXPECT_EQ(pack[2], price(id));
    EXPECT_EQ(pack[3], goodsRequest(id).name);
    // A named copy, because the iterator below walks this string and its matches point into it.
    // The `item` expression must outlive the loop for the same reason.
    std::string contents = pack[4];
    std::regex item(R"re(\("(\w+)", (\d+)\))re");
    RewardBundle drawn;
    for (auto it = std::sregex_iterator(contents.begin(), contents.end(), item); it != std::sregex_iterator();
         ++it) {
      drawn.push_back({kRewardOf.at((*it)[1]), std::stoi((*it)[2])});
    }
    RewardBundle grant = goodsGrant(id, GoodsSeller::Shop);
    // Fatal, since the loop below uses one index for both lists. They are compared place by place,
    // so the goods must also be drawn in the order they are granted.
    ASSERT_EQ(drawn.size(), grant.size());
    for (size_t i = 0; i < grant.size(); ++i) {
      EXPECT_EQ(drawn[i].type, grant[i].type) << i;
      EXPECT_EQ(drawn[i].count, grant[i].count) << i;
    }
  }
}

// A deal has no id in the table: its place is its slot number, so moving a row would put the wrong
// picture on a deal.
TEST_F(GoodsTable, TheDealsDrawnAreTheSlotsInTheirOrder) {
  auto deals = rows(std::regex(R"re(Deal\((\d+), "(\w+)"\))re"));
  ASSERT_EQ(deals.size(), kDealSlots.size());
  for (size_t i = 0; i < deals.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::stoi(deals[i][1]), kDealSlots[i].count);
    EXPECT_EQ(kRewardOf.at(deals[i][2]), kDealSlots[i].rewardType);
  }
}

}  // namespace
}  // namespace quintaro
