// The breakfast kitchen's moves, dragged and picked up and put down by clicks, end alike.
#include "breakfast_fixture.h"
#include "kitchen/move_styles.h"
#include "kitchen_world3/t3_pie_maker.h"

namespace game::testing {
namespace {

// Plays the same kitchen moves in several ways and expects each to end as its drag does. The
// struct turns the test fixture into an ordinary object: the using lines make protected members
// public for the lambdas, and the empty TestBody fills in the pure virtual one of the test base,
// without which no object could be made. Its methods bring food to the state a move starts from
// and return the object to pick up or aim at. open() has to run before them, as they need a loaded
// kitchen.
struct Breakfast : BreakfastTest {
  using BreakfastTest::cooked;
  using BreakfastTest::driver;
  using BreakfastTest::drop;
  using BreakfastTest::object;
  void TestBody() override {}
  void open() { load({{"T3Level_Locking", 30}}); }
  engine::GameObject* egg() { return &cooked("egg_source", "egg_pan_0"); }
  engine::GameObject* burnt_egg() {
    engine::GameObject* e = egg();
    // The same egg stays in its pan while it burns, so the pointer taken before the wait is still
    // the right one.
    driver.advance(the<Stove>("egg_pan_0").burning_time + 0.1);
    return e;
  }
  engine::GameObject* plated_egg() {
    drop(*egg(), object("egg_plate_0"));
    return &object("egg_plate_0");
  }
  engine::GameObject* pancake_plate() {
    drop(cooked("cake_source", "griddle_0"), object("cake_plate_0"));
    return &object("cake_plate_0");
  }
  engine::GameObject* pie_plate() {
    auto& oven = the<T3PieMaker>("pie_oven");
    driver.press(&oven.gameObject());
    // Covers the bake and the pies' jump, so the plate already holds its pie when a topping is
    // aimed at it.
    driver.advance(oven.ready_time + 0.6);
    return &object("pie_plate_0");
  }
};

using Move = MoveCase<Breakfast>;
using Pair = std::pair<engine::GameObject*, engine::GameObject*>;

TEST(PickAndPlace, EveryMoveOfTheBreakfastKitchenEndsAsItsDrag) {
  // Each lambda prepares the kitchen and returns what to move and where to. Braces evaluate from
  // left to right, so the toast is looked up before the egg is plated. A trailing false marks a
  // move the target refuses.
  const std::vector<Move> moves = {
      {"a fried egg onto a plate", [](Breakfast& k) { return Pair{k.egg(), &k.object("egg_plate_0")}; }},
      {"toast onto a plated egg", [](Breakfast& k) { return Pair{&k.object("toast"), k.plated_egg()}; }},
      {"steak onto a plated egg", [](Breakfast& k) { return Pair{&k.object("steak"), k.plated_egg()}; }},
      {"a pancake onto its plate",
       [](Breakfast& k) { return Pair{&k.cooked("cake_source", "griddle_0"), &k.object("cake_plate_0")}; }},
      {"honey onto a pancake", [](Breakfast& k) { return Pair{&k.object("honey"), k.pancake_plate()}; }},
      {"mango onto a pie", [](Breakfast& k) { return Pair{&k.object("mango"), k.pie_plate()}; }},
      {"a burnt egg into the bin", [](Breakfast& k) { return Pair{k.burnt_egg(), &k.object("bin")}; }},
      {"a plated egg into the bin", [](Breakfast& k) { return Pair{k.plated_egg(), &k.object("bin")}; }},
      {"a burnt egg onto a plate, which refuses it",
       [](Breakfast& k) { return Pair{k.burnt_egg(), &k.object("egg_plate_0")}; }, false},
      {"honey onto an egg plate, which refuses it",
       [](Breakfast& k) { return Pair{&k.object("honey"), k.plated_egg()}; }, false},
  };
  expect_moves_end_alike<Breakfast>(moves, [](Breakfast& k) { k.open(); });
}

}  // namespace
}  // namespace game::testing
