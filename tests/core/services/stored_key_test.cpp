// Stored counts grow without wrapping round, whatever a save holds.

#include "core/services/stored_key.h"

#include <gtest/gtest.h>

#include <climits>

namespace quintaro {
namespace {

class StoredCount : public ::testing::Test {
 protected:
  void SetUp() override { engine::Store::install(engine::Store::open("").store); }
};

TEST_F(StoredCount, AddingHoldsAtTheEndsOfAnInt) {
  struct Case {
    int held, amount, expected;
  };
  // Sums past either end are held there, as INT_MAX - 1 plus 100 at INT_MAX, while INT_MIN plus
  // INT_MAX fits and comes out as -1.
  for (Case c : {Case{5, 3, 8}, Case{5, -7, -2}, Case{INT_MAX - 1, 100, INT_MAX}, Case{INT_MAX, 1, INT_MAX},
                 Case{INT_MIN, -1, INT_MIN}, Case{INT_MIN, INT_MAX, -1}}) {
    // The handle can be constant because the count itself is in the installed store.
    constexpr StoredInt kCount{"Coin", 0};
    kCount.set(c.held);
    kCount.add(c.amount);
    EXPECT_EQ(kCount.get(), c.expected) << c.held << " + " << c.amount;
  }
}

TEST_F(StoredCount, AddingToANumberedCountStartsFromItsDefault) {
  constexpr StoredIntFamily kStars{"map_", "_star", 4};
  // Nothing is stored for 3, so the sum is the default 4 plus 2.
  kStars.add(3, 2);
  kStars.set(5, INT_MAX);
  kStars.add(5, 2);
  EXPECT_EQ(kStars.get(3), 6);
  EXPECT_EQ(kStars.get(5), INT_MAX);
}

}  // namespace
}  // namespace quintaro
