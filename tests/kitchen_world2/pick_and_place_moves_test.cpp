// The pizza parlour's moves, dragged and picked up and put down by clicks, end alike.
#include "kitchen/move_styles.h"
#include "kitchen_world2/t2_stove_donut.h"
#include "world2_fixture.h"

namespace game::testing {
namespace {

// Makes the pizza fixture usable as an ordinary object, so that play_move can build a fresh
// parlour for the dragged run and another for the clicked run of each move. The using lines
// publish protected fixture members, and the helpers prepare pizzas and donuts through the same
// taps and waits a player would need. The table in the test pairs each prepared object with its
// target.
struct Parlour : World2KitchenTest {
  using World2KitchenTest::baked_pizza;
  using World2KitchenTest::driver;
  using World2KitchenTest::object;
  using World2KitchenTest::start_pizza;
  using World2KitchenTest::top;
  // Needed only to make the type concrete, since testing::Test declares it pure virtual.
  void TestBody() override {}
  void open() { load({{"t2_donut_fryer_update", 1}, {"t2_donut_update", 1}, {"t2_round_pizza_update", 1}}); }
  engine::GameObject* cheese_pizza() {
    T2PizzaPlate& pizza = *start_pizza();
    top(pizza, "cheese");
    return &pizza.gameObject();
  }
  // Taps the source, waits until the fryer is done and returns what lies on it. It looks at
  // donut_fryer_0 alone, so that fryer must be free when this is called.
  engine::GameObject* donut(double extra_seconds = 0) {
    driver.tap(&object("donut_source"));
    T2StoveDonut& fryer = the<T2StoveDonut>("donut_fryer_0");
    driver.advance(fryer.cooking_time + 0.1 + extra_seconds);
    return fryer.ItemOnStove.get();
  }
  // The whole wait is cooking_time plus burning_time plus 0.2 seconds, as donut adds its own 0.1
  // margin.
  engine::GameObject* burnt_donut() { return donut(the<T2StoveDonut>("donut_fryer_0").burning_time + 0.1); }
};

using Move = MoveCase<Parlour>;
using Pair = std::pair<engine::GameObject*, engine::GameObject*>;

TEST(PickAndPlace, EveryMoveOfThePizzaParlourEndsAsItsDrag) {
  // The last field is false where the target takes nothing, and the state text must then be the
  // same before and after. Each set_up runs once per parlour, so it has to prepare the same state
  // both times.
  const std::vector<Move> moves = {
      {"cheese onto a pizza", [](Parlour& k) { return Pair{&k.object("cheese_source"), &k.start_pizza()->gameObject()}; }},
      {"ketchup onto a cheese pizza", [](Parlour& k) { return Pair{&k.object("ketchup_source"), k.cheese_pizza()}; }},
      {"a cheese pizza into an oven", [](Parlour& k) { return Pair{k.cheese_pizza(), &k.object("pizza_oven_0")}; }},
      {"a baked pizza onto a free place",
       [](Parlour& k) { return Pair{&k.baked_pizza().gameObject(), &k.object("round_place_1")}; }},
      {"a baked pizza into the bin", [](Parlour& k) { return Pair{&k.baked_pizza().gameObject(), &k.object("bin")}; }},
      {"a topping over the bin, which only the pizzas take",
       [](Parlour& k) {
         // This pizza is not moved; it is there so that the olives have a pizza that could take
         // them, yet are dropped on the bin.
         k.cheese_pizza();
         return Pair{&k.object("olives_source"), &k.object("bin")};
       },
       false},
      {"a fried donut onto a plate", [](Parlour& k) { return Pair{k.donut(), &k.object("donut_plate_0")}; }},
      {"a burnt donut into the bin", [](Parlour& k) { return Pair{k.burnt_donut(), &k.object("bin")}; }},
      {"a burnt donut onto a plate, which refuses it",
       [](Parlour& k) { return Pair{k.burnt_donut(), &k.object("donut_plate_0")}; }, false},
      {"a cheese pizza onto the soup pot, which takes nothing",
       [](Parlour& k) { return Pair{k.cheese_pizza(), &k.object("soup_maker")}; }, false},
  };
  // The type is spelled out because the compiler cannot deduce it from a lambda; open runs before
  // each set_up.
  expect_moves_end_alike<Parlour>(moves, [](Parlour& k) { k.open(); });
}

}  // namespace
}  // namespace game::testing
