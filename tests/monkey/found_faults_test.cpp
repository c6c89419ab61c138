// Faults the monkey found in other parts of the game, reproduced at their cause, so they
// stay fixed. A test is disabled while its fault is open; the comment says what was seen.
#include <gtest/gtest.h>

#include "level/target.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "sim/invariants.h"

namespace game::sim {
namespace {

// Seen as "level tips 3 are above the earnings 1" (GamePlay, world 1, level 18, seed 119,
// frame 2527; also levels 4 and 12 with other seeds): a customer's pile paid a tip, then a
// loaf worth 6 went into the bin. Throwing away cuts the earnings to 0 at most but never
// touched the tips, so the completion dialog would have shown negative dish earnings.
TEST(FoundFaults, ThrowingAwayAfterATipKeepsTipsWithinEarnings) {
  Driver driver;
  ASSERT_TRUE(start_level(driver.runtime(), 1, 18));
  driver.step(2);
  Target* target = driver.find_object<Target>();
  ASSERT_NE(target, nullptr);
  target->AddCoins(1, 3);    // a one-coin dish with its tip, as a collected pile pays
  target->SubtractCoins(6);  // a loaf thrown away, as the router charges it
  const auto failure = invariants_for(driver.scene()).check({driver.scene(), 1, nullptr});
  EXPECT_FALSE(failure) << failure->invariant << ": " << failure->detail;
}

}  // namespace
}  // namespace game::sim
