// The kebab kitchen's moves, dragged and picked up and put down by clicks, end alike.
#include "kitchen_fixture.h"
#include "move_styles.h"

namespace game::testing {
namespace {

// Opens up the kitchen fixture so that play_move can create it as an ordinary object, twice for
// each move: one kitchen is dragged in, the other clicked in. The using lines make protected
// fixture members public, and the helpers bring food to the state a move starts from. The test
// below is a table of such moves handed to expect_moves_end_alike.
struct Kebabs : KitchenTest {
  using KitchenTest::cooked_kebab;
  using KitchenTest::driver;
  using KitchenTest::object;
  // testing::Test leaves this pure virtual, so without an override a Kebabs could not be created
  // outside a TEST_F.
  void TestBody() override {}
  void open() { load({{"Level_Locking", 12}, {"steamer_update", 2}, {"salad1_update", 1}, {"kabab_update", 1}}); }
  CookingItem& burnt_kebab() {
    CookingItem& kebab = cooked_kebab();
    // Burning is timed from the moment the kebab is cooked, so this wait comes on top of the
    // cooking.
    driver.advance(stove("kebab_stove_0").burning_time + 0.1);
    return kebab;
  }
  // Returns the plate, not the kebab, because from here on the plate is what gets moved or added
  // to.
  engine::GameObject* plated_kebab() {
    driver.drag(&cooked_kebab().gameObject(), &object("kebab_plate_0"));
    return &object("kebab_plate_0");
  }
};

using Move = MoveCase<Kebabs>;
using Pair = std::pair<engine::GameObject*, engine::GameObject*>;

TEST(PickAndPlace, EveryMoveOfTheKebabKitchenEndsAsItsDrag) {
  // Each set_up runs in two fresh kitchens and must act the same in both. A trailing false marks a
  // refused move, whose state text must stay unchanged; the default demands a difference.
  const std::vector<Move> moves = {
      {"cooked kebab onto a plate", [](Kebabs& k) { return Pair{&k.cooked_kebab().gameObject(), &k.object("kebab_plate_0")}; }},
      {"salad onto a plated kebab", [](Kebabs& k) { return Pair{&k.object("salad1"), k.plated_kebab()}; }},
      {"cooked kebab onto a keep-warm burner",
       [](Kebabs& k) { return Pair{&k.cooked_kebab().gameObject(), &k.object("burner_1")}; }},
      {"burnt kebab into the bin", [](Kebabs& k) { return Pair{&k.burnt_kebab().gameObject(), &k.object("bin")}; }},
      {"cooked kebab into the bin", [](Kebabs& k) { return Pair{&k.cooked_kebab().gameObject(), &k.object("bin")}; }},
      {"plated kebab into the bin", [](Kebabs& k) { return Pair{k.plated_kebab(), &k.object("bin")}; }},
      {"cooked kebab onto a BBQ plate, which refuses it",
       [](Kebabs& k) { return Pair{&k.cooked_kebab().gameObject(), &k.object("bbq_plate_0")}; }, false},
      {"burnt kebab onto a plate, which refuses it",
       [](Kebabs& k) { return Pair{&k.burnt_kebab().gameObject(), &k.object("kebab_plate_0")}; }, false},
      {"cooked kebab onto the oven, which takes nothing",
       [](Kebabs& k) { return Pair{&k.cooked_kebab().gameObject(), &k.object("oven_button")}; }, false},
  };
  // Kebabs is named explicitly because a lambda cannot be deduced as a std::function parameter.
  expect_moves_end_alike<Kebabs>(moves, [](Kebabs& k) { k.open(); });
}

}  // namespace
}  // namespace game::testing
