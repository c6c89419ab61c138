/*
 * Follows customers through a level: they are sent to a seat, wait while the bar runs down, take
 * dishes, and leave a pile of coins that holds the seat until it is tapped. Most tests open a
 * level, let the first customer come in and wait until it sits, since dishes are refused before
 * that. Dishes then arrive through serve() or a drag, or straight through ReceiveItemFromRM() with
 * is_trigger set by hand when no frame may pass. SeatingTest leaves out the orders and calls
 * SendCustomer() itself.
 */
#include <cmath>

#include "customers/collect_reward.h"
#include "customers/customer_positions.h"
#include "level/level_fixture.h"
#include "rewards/xp_rule.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

// Tolerance for bar heights, where a full bar is 1. On a 10 s bar it allows 0.2 s of drift, on a
// 30 s bar 0.6 s.
constexpr float kNear = 0.02f;

CollectReward* pile_on(sim::Driver& driver, const CustomerPositions* seat) {
  // The search also returns the inactive pile templates, hence the check for active ones. Null
  // means no pile lies at this seat, which is also what a test expects once the pile is banked.
  for (CollectReward* pile : driver.find_objects<CollectReward>())
    if (pile->gameObject().activeInHierarchy() && pile->customerPosition == seat) return pile;
  return nullptr;
}

TEST_F(LevelSceneTest, PatienceDependsOnTheNumberOfDishes) {
  for (const auto& [order, seconds] :
       {std::pair{std::vector<std::string>{"T1_A1"}, 10.0f}, std::pair{std::vector<std::string>{"T1_A1", "T1_B1"}, 20.0f},
        std::pair{std::vector<std::string>{"T1_A1", "T1_B1", "T1_C1"}, 30.0f}}) {
    open_level({.orders = {order}, .customer_time = 30});
    driver.advance(2.05);
    Customer& c = figure(0);
    ASSERT_TRUE(wait_until_seated(c));
    EXPECT_FLOAT_EQ(c.customer_time, seconds);
    // The bar falls evenly: with two dishes, 10 of 20 s leave it at 0.5, and another 10.1 s take
    // it past its end.
    driver.advance(seconds / 2);
    EXPECT_NEAR(c.bar_height(), 0.5f, kNear);
    driver.advance(seconds / 2 + 0.1);
    EXPECT_FALSE(c.waiting());  // out of patience: it leaves
  }
}

TEST_F(LevelSceneTest, AServedDishBoostsABarBelowNinetyPercent) {
  // Two dishes are ordered so that the customer stays seated after the first, with the boosted bar
  // still running.
  open_level({.orders = {{"T1_A1", "T1_B1"}}, .customer_time = 30});  // 20 s of patience
  driver.advance(2.05);
  Customer& c = figure(0);
  ASSERT_TRUE(wait_until_seated(c));
  while (c.bar_height() > 0.5f) driver.step(1);
  const float before = c.bar_height();
  StandInDish& kebab = dish("T1_A1", 10, 5);
  serve(kebab, c);
  EXPECT_EQ(kebab.resets, 1);
  EXPECT_NEAR(c.courage_scale, before + 0.1f, 0.05f);
  // The boost has to lengthen the wait as well as the bar: from 0.5 the bar goes to about 0.6,
  // which leaves 20 * 0.6 = 12 s. The customer must then still wait after 11.5 s and be gone after
  // 12.2 s.
  EXPECT_NEAR(c.courage_timer, 20 * c.courage_scale, 0.01f);
  driver.advance(c.courage_timer - 0.5);
  EXPECT_TRUE(c.waiting());
  driver.advance(0.7);
  EXPECT_FALSE(c.waiting());
}

TEST_F(LevelSceneTest, ABarAtNinetyFivePercentIsNotBoosted) {
  open_level({.orders = {{"T1_A1", "T1_B1"}}, .customer_time = 300});
  driver.advance(2.05);
  Customer& c = figure(0);
  ASSERT_TRUE(wait_until_seated(c));
  while (c.bar_height() > 0.95f) driver.step(1);
  // The dish is handed over directly, without a drag, so no frame passes between the two readings
  // and only a boost could raise the bar. The contact flag, which a drag would set, is therefore
  // set by hand.
  c.is_trigger = true;
  StandInDish& kebab = dish("T1_A1", 10, 5);
  const float before = c.bar_height();
  ASSERT_TRUE(customers().ReceiveItemFromRM(kebab.gameObject()));
  EXPECT_LE(c.bar_height(), before);
  driver.step(1);
  EXPECT_LT(c.bar_height(), before);
}

TEST_F(LevelSceneTest, TipIsPaidForACompleteOrderWithTheBarAtThirtyPercentOrMore) {
  for (const auto& [height, tip] : {std::pair{0.3f, 3}, std::pair{0.29f, 0}}) {
    open_level({.orders = {{"T1_A1"}}, .customer_time = 300});
    driver.advance(2.05);
    Customer& c = figure(0);
    ASSERT_TRUE(wait_until_seated(c));
    StandInDish& kebab = dish("T1_A1", 10, 5);
    // Sets the bar itself instead of waiting for it. No frame may run before the dish is handed
    // over, or the bar would sink below the exact limit: 0.3 still earns the tip of 3, 0.29 earns
    // nothing.
    c.time_bar->transform().setLocalScale({1, height, 1});
    c.is_trigger = true;
    ASSERT_TRUE(customers().ReceiveItemFromRM(kebab.gameObject()));
    driver.advance(0.2);
    CollectReward* pile = pile_on(driver, c.occupied_position.get());
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->tipgot, tip) << height;
    EXPECT_EQ(pile->coins, 10);
    EXPECT_EQ(rm().customer_served, 1);
    // The flag is set here on a customer who got the whole order, with or without a tip, so it
    // does not tell a served customer from a disappointed one.
    EXPECT_TRUE(c.isAngry);
  }
}

TEST_F(LevelSceneTest, APartlyServedCustomerWhoRunsOutLeavesThatDishesPayWithoutTip) {
  open_level({.orders = {{"T1_A1", "T1_B1"}, {"T1_A1"}}, .customer_time = 30});
  driver.advance(2.05);
  Customer& c = figure(0);
  ASSERT_TRUE(wait_until_seated(c));
  // Noted while the customer still sits there, because the pile is looked up by its seat after the
  // customer has left.
  const CustomerPositions* seat = c.occupied_position.get();
  serve(dish("T1_A1", 12, 7), c);  // the bar is still above 0.9: no boost
  driver.advance(c.customer_time + 0.2);
  EXPECT_FALSE(c.waiting());
  CollectReward* pile = pile_on(driver, seat);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->coins, 12);
  EXPECT_EQ(pile->tipgot, 0);
  EXPECT_EQ(pile->xpGot, 7);
  // Only a complete order counts as served, though the dish that was delivered is paid: its 12
  // coins and 7 XP are in the pile.
  EXPECT_EQ(rm().customer_served, 0);
  EXPECT_FALSE(seat->is_free);  // the pile keeps the seat
}

TEST_F(LevelSceneTest, TheFirstCustomerInPoolOrderWithTheDishOverItTakesIt) {
  // The long patience keeps the first customer waiting until all three sit.
  open_level({.orders = {{"T1_B1"}, {"T1_A1"}, {"T1_A1"}}, .customer_time = 900});
  driver.advance(12.5);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(wait_until_seated(figure(i)));
  StandInDish& wide = dish("T1_A1", 10, 5, {17, 1});
  driver.drag(&wide.gameObject(), &figure(1).gameObject());  // over the whole row of seats
  // Figure 0 is under the dish too but ordered something else, so figure 1 is the first match. One
  // dish serves one customer: figure 2 keeps its order. A served entry is replaced by kServed, not
  // removed from the list.
  EXPECT_EQ(figure(0).order_ids, (std::vector<std::string>{"T1_B1"}));
  EXPECT_EQ(figure(1).order_ids, (std::vector<std::string>{Customer::kServed}));
  EXPECT_EQ(figure(2).order_ids, (std::vector<std::string>{"T1_A1"}));
}

TEST_F(LevelSceneTest, ADishNobodyOrderedStaysWhereItWas) {
  open_level({.orders = {{"T1_B1"}}, .customer_time = 900});
  driver.advance(2.05);
  ASSERT_TRUE(wait_until_seated(figure(0)));
  StandInDish& kebab = dish("T1_A1", 10, 5);
  const engine::Vec3 at = kebab.transform().position();
  serve(kebab, figure(0));
  // resets goes up when a dish is taken, so 0 means that nobody took it.
  EXPECT_EQ(kebab.resets, 0);
  EXPECT_EQ(kebab.transform().position(), at);
  EXPECT_TRUE(figure(0).is_trigger);  // still over it until the next contact step
}

TEST_F(LevelSceneTest, TappingThePileBanksItFreesTheSeatAndCallsTheNextCustomer) {
  open_level({.orders = {{"T1_A1"}, {"T1_C1"}}, .customer_time = 900}, {{"subXP", 10}});
  driver.advance(2.05);
  Customer& c = figure(0);
  ASSERT_TRUE(wait_until_seated(c));
  CustomerPositions* seat = c.occupied_position.get();
  serve(dish("T1_A1", 10, 5), c);
  driver.advance(0.2);
  CollectReward* pile = pile_on(driver, seat);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->transform().position(), (engine::Vec3{seat->transform().position().x, 0.562f, 1}));
  // Read just before the tap, because customers are also called as time passes.
  const int called = rm().customer_counter;
  driver.tap(&pile->gameObject());
  // 10 coins for the dish and a tip of 3, as the bar has hardly moved out of 900 s. The XP goes
  // from the stored 10 to 15.
  EXPECT_EQ(target().earned_coins, 13);
  EXPECT_EQ(Preferences::subXP, 15);
  EXPECT_EQ(rm().customer_counter, called + 1);
  EXPECT_TRUE(seat->is_free || figure(1).occupied_position == seat);  // freed, maybe taken again
  EXPECT_EQ(pile_on(driver, seat), nullptr);
}

TEST_F(LevelSceneTest, AColdDrinkCountsForHotSummer) {
  open_level({.orders = {{"T1_C1"}}, .customer_time = 900});
  driver.advance(2.05);
  ASSERT_TRUE(wait_until_seated(figure(0)));
  serve(dish("T1_C1", 4, 2), figure(0));
  EXPECT_EQ(driver.prefs().GetInt("Hot Summer", 0), 1);
}

TEST_F(LevelSceneTest, AServedCustomerWalksOutOnceAndComesBackIdleToTheEntrance) {
  open_level({.orders = {{"T1_A1"}, {"T1_A1"}}, .customer_time = 900});
  driver.advance(2.05);
  Customer& c = figure(0);
  ASSERT_TRUE(wait_until_seated(c));
  serve(dish("T1_A1", 10, 5), c);
  c.go_out();  // a second call in the same visit does nothing
  driver.advance(0.2);
  // The completed order has already sent the customer out. If the extra go_out() counted as well,
  // this would be 2.
  EXPECT_EQ(driver.prefs().GetInt("Famous Restaurant in Town", 0), 1);
  driver.advance(10.0);
  EXPECT_FALSE(c.is_sent);
  EXPECT_NEAR(c.transform().position().x, -7.11f, 0.001f);
  // The figure is used again for later customers, so the last visit's order box and lowered bar
  // must not remain.
  EXPECT_FALSE(c.order_box->activeSelf());
  EXPECT_FLOAT_EQ(c.bar_height(), 1.0f);
  EXPECT_EQ(driver.find_objects<CollectReward>().size(), 6u + 1u);  // six templates and one pile
}

class SeatingTest : public LevelSceneTest {
 protected:
  // With no orders nobody comes in by themselves, so the seats and figures change only through
  // what the tests do.
  void SetUp() override { open_level({.orders = {}, .customer_time = 900}); }
};

TEST_F(SeatingTest, TheOnlyFreeSeatIsAlwaysChosen) {
  for (int free_seat = 0; free_seat < 4; ++free_seat) {
    for (int i = 0; i < 4; ++i) customers().customer_positions[static_cast<std::size_t>(i)]->is_free = i == free_seat;
    // Puts the figure back into the pool, so the next SendCustomer() picks the same one again.
    figure(0).is_sent = false;
    customers().SendCustomer({"T1_A1"});
    EXPECT_EQ(figure(0).occupied_position, customers().customer_positions[static_cast<std::size_t>(free_seat)]);
  }
}

TEST_F(SeatingTest, NobodyIsSeatedWithoutAFreeSeatOrAFreeFigure) {
  for (auto& seat : customers().customer_positions) seat->is_free = false;
  customers().SendCustomer({"T1_A1"});
  EXPECT_FALSE(figure(0).is_sent);
  EXPECT_TRUE(customers().customer_on_table.empty());
  // Now the other way round: a free seat but every figure out. The seat has to stay free, as a
  // seat claimed without a customer would never be given back.
  customers().customer_positions[0]->is_free = true;
  for (auto& f : customers().customer_list) f->is_sent = true;
  customers().SendCustomer({"T1_A1"});
  EXPECT_TRUE(customers().customer_positions[0]->is_free);
  EXPECT_TRUE(customers().customer_on_table.empty());
}

TEST_F(SeatingTest, TheLastFreeSeatIsNeverDrawnWhileOthersAreFree) {
  // The seat is drawn at random, hence the repeats. Seats 1, 2 and 3 are free, and seat 3 must not
  // come up; with an even draw among the three it would stay away for 20 rounds only about 3 times
  // in 10,000.
  for (int round = 0; round < 20; ++round) {
    for (auto& seat : customers().customer_positions) seat->is_free = true;
    customers().customer_positions[0]->is_free = false;
    figure(0).is_sent = false;
    customers().SendCustomer({"T1_A1"});
    EXPECT_NE(figure(0).occupied_position, customers().customer_positions[3]);
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Only a seated customer takes dishes: one walking in or out would otherwise pay into a
// visit that has no bar running, or none at all.
TEST_F(LevelSceneTest, ACustomerWalkingInOrOutTakesNoDish) {
  open_level({.orders = {{"T1_A1", "T1_B1"}}, .customer_time = 30});
  driver.advance(2.2);
  Customer& c = figure(0);
  ASSERT_TRUE(c.is_sent);
  ASSERT_FALSE(c.waiting());
  // The dish is on the order and the contact flag is set, so being on the way to the seat is the
  // only reason left to refuse it.
  c.is_trigger = true;
  StandInDish& kebab = dish("T1_A1", 10, 5);
  EXPECT_FALSE(customers().ReceiveItemFromRM(kebab.gameObject()));
  ASSERT_TRUE(wait_until_seated(c));
  driver.advance(c.customer_time + 0.1);  // out of patience, walking out
  // Set again, since contact steps have run in the meantime and may have cleared it.
  c.is_trigger = true;
  EXPECT_FALSE(customers().ReceiveItemFromRM(kebab.gameObject()));
  EXPECT_EQ(kebab.resets, 0);
}

}  // namespace
}  // namespace game::testing
