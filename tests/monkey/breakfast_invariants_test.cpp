// The breakfast-kitchen invariants hold in a kitchen played soundly and catch a fault planted
// in it.
#include <functional>
#include <string>

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/breakfast_fixture.h"
#include "kitchen_world3/t3_bread_maker.h"
#include "kitchen_world3/t3_cake_plate.h"
#include "kitchen_world3/t3_drink.h"
#include "kitchen_world3/t3_egg_plate.h"
#include "kitchen_world3/t3_pie.h"
#include "kitchen_world3/t3_support.h"
#include "platform/box_area.h"
#include "sim/invariants.h"

namespace game::testing {
namespace {

class BreakfastInvariants : public BreakfastTest {
 protected:
  // A kitchen in the middle of play: a finished egg plate, a topped pancake, a pie on its
  // plate, a shake out and one inside, a slice of toast taken.
  void play() {
    // Loading first gives each call its own kitchen, so a fault planted by one case does not reach
    // the next.
    load({{"T3Level_Locking", 30}});
    drop(cooked("egg_source", "egg_pan_0"), object("egg_plate_0"));
    drop(object("toast"), object("egg_plate_0"));
    drop(cooked("cake_source", "griddle_0"), object("cake_plate_0"));
    drop(object("icecream"), object("cake_plate_0"));
    drop(object("honey"), object("cake_plate_0"));
    // A failing ASSERT here leaves only play(), not the test that called it.
    ASSERT_TRUE(driver.press(driver.find("pie_oven")));
    ASSERT_TRUE(driver.press(driver.find("blender")));
    // The wait lets the pie and the first shake come out; the planted faults below count on both.
    driver.advance(8);
  }
  // Gives the name of the failed invariant, or nullopt when all hold, so a test can tell which
  // rule was broken and not just that one was.
  std::optional<std::string> failing() {
    const sim::InvariantSet set = [] {
      sim::InvariantSet s;
      s.add_all(sim::breakfast_kitchen_invariants());
      return s;
    }();
    const auto failure = set.check({driver.scene(), 0, nullptr});
    if (!failure) return std::nullopt;
    return failure->invariant;
  }
};

TEST_F(BreakfastInvariants, HoldInAKitchenPlayedSoundly) {
  play();
  EXPECT_EQ(failing(), std::nullopt);
  // Putting the finished shake back changes its flags and its place together, so the rules must
  // still hold one frame later.
  the<T3Drink>("shake_0").Reset();
  driver.step(1);
  EXPECT_EQ(failing(), std::nullopt);
}

TEST_F(BreakfastInvariants, CatchAPlantedFault) {
  // The invariant text is compared whole with the reported name, so renaming an invariant means
  // changing it here as well.
  struct Case {
    const char* invariant;
    std::function<void()> plant;
  };
  const std::vector<Case> cases = {
      {"a shake or cup is out at its spot exactly when it is ready to serve",
       [this] { the<T3Drink>("shake_1").drag_able = true; }},
      {"a shake or cup is out at its spot exactly when it is ready to serve",
       [this] {  // taken while jumping out, and carried out again by its jump
         // Both flags and the touch area go off together and agree with each other; only the shake
         // still standing out at its spot contradicts them.
         auto& shake = the<T3Drink>("shake_0");
         shake.ready_to_serve = false;
         shake.drag_able = false;
         kitchen::enable_area(shake.gameObject(), false);
       }},
      {"a breakfast plate's flags match what it lists",
       [this] { the<T3EggPlate>("egg_plate_0").bread_placed = false; }},
      {"a breakfast plate's flags match what it lists",
       [this] { the<T3EggPlate>("egg_plate_1").drag_able = true; }},
      {"the scoop on a pancake is drawn above the other toppings",
       [this] {
         // Only the sibling order changes here: child 1 becomes the last one, while the plate's
         // flags and its list stay as they were.
         auto& plate = the<T3CakePlate>("cake_plate_0");
         plate.pos_obj->transform().GetChild(1)->transform().SetAsLastSibling();
       }},
      {"the toast stack shows slices exactly while the toast source can be taken",
       [this] { kitchen::enable_area(object("toast"), false); }},
      {"no pie from the oven can be touched",
       [this] { object("pie_slot_0").AddComponent<engine::BoxArea>(); }},
  };
  // Each kitchen is checked before its fault goes in, which ties the later failure to the plant.
  // No frame is stepped between plant and check, so the kitchen's own updates cannot alter the
  // planted state first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.invariant);
    play();
    ASSERT_EQ(failing(), std::nullopt);
    c.plant();
    EXPECT_EQ(failing(), std::optional<std::string>(c.invariant));
  }
}

}  // namespace
}  // namespace game::testing
