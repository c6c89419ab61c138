// The "PizzaTable" level scene as a player meets it: the pizza lesson of the first level step
// by step, the drink lesson when the first drink is ordered, and whole levels won.
#include <gtest/gtest.h>

#include <cmath>

#include "customers/customer.h"
#include "kitchen_world2/t2_drink.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "level/restaurant_manager.h"
#include "level/tutorial.h"
#include "platform/pointer_dispatcher.h"
#include "scenes/scene_list.h"
#include "sim/bot.h"
#include "sim/driver.h"
#include "sim/level_runner.h"
#include "sim/save_progress.h"
#include "sim/upgrade_setup.h"
#include "sim/world_skills.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

class PizzaTableTest : public ::testing::Test {
 protected:
  void start(int level) {
    ASSERT_TRUE(start_level(driver.runtime(), 2, level));
    driver.step(3);
  }
  engine::GameObject& object(const std::string& name) {
    engine::GameObject* found = driver.find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  Tutorial& tutorial() { return *Tutorial::instance; }
  std::string hint() { return tutorial().current_hint(); }
  // The anchor nearest the hand: where a tap hint points, or where a drag hint has just set
  // out from.
  int hand_at() {
    const engine::Vec3 hand = tutorial().pointer->transform().position();
    int best = -1;
    float best_distance = 0;
    for (std::size_t i = 0; i < tutorial().tutorialItems.size(); ++i) {
      const engine::Vec3 a = tutorial().tutorialItems[i]->transform().position();
      const float d = std::hypot(a.x - hand.x, a.y - hand.y);
      if (best < 0 || d < best_distance) best = static_cast<int>(i), best_distance = d;
    }
    return best;
  }
  // Steps until a customer sits waiting, at most `seconds` of game time.
  Customer* seated_customer(double seconds = 20) {
    for (double end = driver.now() + seconds; driver.now() < end; driver.step(1))
      for (Customer* c : driver.find_objects<Customer>())
        if (c->waiting()) return c;
    return nullptr;
  }
  T2PizzaPlate* only_pizza() {
    auto found = driver.find_objects<T2PizzaPlate>();
    T2PizzaPlate* pizza = nullptr;
    for (T2PizzaPlate* p : found)
      if (!p->is_base_source()) pizza = p;
    return pizza;
  }

  sim::Driver driver;
};

TEST_F(PizzaTableTest, ThePizzaLessonOfTheFirstLevelRunsStepByStep) {
  start(1);
  Customer* customer = seated_customer();
  ASSERT_NE(customer, nullptr);
  EXPECT_EQ(customer->order_ids, (std::vector<std::string>{"T2_A1"}));
  EXPECT_EQ(hint(), "tap");
  EXPECT_EQ(hand_at(), 0);

  driver.tap(&object("round_pizza_source"));
  T2PizzaPlate* pizza = only_pizza();
  ASSERT_NE(pizza, nullptr);
  EXPECT_EQ(hint(), "drag");
  EXPECT_EQ(hand_at(), 1);  // from the cheese to the pizza's place
  EXPECT_EQ(Preferences::T2_tutround_pizza_tap, 2);

  driver.drag(&object("cheese_source"), &pizza->gameObject());
  EXPECT_EQ(pizza->ID, "T2_A1");
  EXPECT_EQ(hint(), "drag");
  EXPECT_EQ(hand_at(), 2);  // from the place to the oven
  EXPECT_EQ(Preferences::T2_tut_round_pizza_drag_stove, 1);

  driver.drag(&pizza->gameObject(), &object("pizza_oven_0"));
  EXPECT_EQ(hint(), "");  // the hand goes while it bakes
  T2StovePizza& oven = *driver.find("pizza_oven_0")->GetComponent<T2StovePizza>();
  driver.advance(oven.cooking_time + 0.2);
  ASSERT_TRUE(pizza->is_baked);
  EXPECT_FALSE(oven.has_burn_countdown());  // the lesson pizza waits for the player
  EXPECT_EQ(hint(), "drag");
  EXPECT_EQ(hand_at(), 3);  // from the oven to the customer
  EXPECT_EQ(Preferences::T2_tut_round_pizza_drag_customer, 1);

  driver.advance(10);
  EXPECT_FALSE(pizza->is_burn);
  const engine::Ref<T2PizzaPlate> served(pizza);
  driver.drag(&pizza->gameObject(), &customer->gameObject());
  driver.step(1);
  EXPECT_FALSE(served);
  EXPECT_EQ(hint(), "");
  EXPECT_FALSE(oven.is_busy);
  EXPECT_EQ(Preferences::T2_tutround_pizza_tap, 4);
  EXPECT_EQ(Preferences::T2_tut_cheese_drag, 3);
  EXPECT_EQ(Preferences::T2_tut_round_pizza_drag_stove, 2);
}

// The lesson level seats one customer at a time; the first who orders a drink is shown how to
// hand one over, and serving it takes the hand away. A player's whole first level.
TEST_F(PizzaTableTest, TheFirstDrinkOrderOfTheLessonLevelShowsTheDrinkLesson) {
  start(1);
  const sim::PaceProfile& expert = sim::pace_profile(sim::Pace::Expert);
  sim::Bot bot(driver, expert, 7, sim::make_world_skills(1, expert));
  const engine::Ref<RestaurantManager> rm(driver.find_object<RestaurantManager>());
  bool shown = false, gone_after = false;
  while (rm && !rm->result_declared && driver.now() < 600) {
    bot.tick();
    if (Preferences::T2_tut_drink_drag == 1 && !shown) {
      shown = hint() == "drag" && hand_at() == 5;
      ASSERT_TRUE(shown) << "hint \"" << hint() << "\" near anchor " << hand_at();
    }
    if (shown && !gone_after) gone_after = hint().empty();
  }
  EXPECT_TRUE(shown);
  EXPECT_TRUE(gone_after);
  ASSERT_TRUE(rm && rm->result_declared);
  EXPECT_EQ(rm->customer_served, rm->total_customers);
}

struct LevelCase {
  int level;
  bool upgraded;  // every upgrade bought, as a player who got far has most of them
};

// Whole levels of the pizza kitchen won by a player through the same door a person uses.
// The target dialog stands over the middle of the kitchen while the level opens; once input
// is back (2 s), a press there reaches the kitchen, also while the dialog shrinks away.
TEST_F(PizzaTableTest, PressesReachTheKitchenUnderTheTargetDialogOnceInputIsBack) {
  start(2);
  engine::GameObject& glass = object("drink_barrel_0_glass");
  const engine::Vec2 at = driver.drop_point_of(glass);
  driver.advance(2.05 - driver.now());
  for (; driver.now() < 4.5; driver.step(1)) {
    engine::GameObject* hit = engine::PointerDispatcher::hit_test(driver.scene(), at);
    ASSERT_EQ(hit, &glass) << "at " << driver.now() << " s: " << (hit ? hit->name : "nothing");
  }
}

// However the pizza parlour is reached, it plays as the second table.
TEST_F(PizzaTableTest, ThePizzaTableSetsTheSecondTableWhenItStarts) {
  GameManager_old::Instance().current_table = 0;
  driver.load_scene("PizzaTable");
  EXPECT_EQ(GameManager_old::Instance().current_table, 1);
}

TEST_F(PizzaTableTest, AnExpertWinsWholeLevels) {
  for (const LevelCase c : {LevelCase{6, false}, LevelCase{32, true}}) {
    SCOPED_TRACE(c.level);
    sim::Driver fresh;
    if (c.upgraded) sim::apply_upgrade_levels(fresh.prefs(), sim::parse_upgrade_setup("all").levels);
    sim::set_up_progress_for(fresh.prefs(), 2, c.level);
    sim::LevelRunner runner(fresh);
    std::string error;
    const auto result = runner.play({2, c.level, &sim::pace_profile(sim::Pace::Expert), 3}, {}, error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_TRUE(result.decided);
    EXPECT_TRUE(result.won) << "earned " << result.earned << " of " << result.target;
    EXPECT_EQ(result.served, result.total);
  }
}

}  // namespace
}  // namespace game::testing
