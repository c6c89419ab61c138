// The pizza kitchen's invariants hold in a running world-2 level and catch a fault planted in
// its real ovens, places, pizzas and plates.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kitchen/plate_manager.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "kitchen_world2/t2_place_holder.h"
#include "kitchen_world2/t2_plate_donut.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "sim/invariants.h"
#include "sim/save_progress.h"

namespace game::sim {
namespace {

// Builds one topped pizza in a real level, confirms that the untouched scene passes its checks,
// then breaks one field or list of a live object and expects a check to report it. Each parameter
// pairs a planting function with the rule it must trip, so one test body serves all the cases. The
// rule texts here are compared with the name the failing check reports, so rewording an invariant
// means changing its text here too.
constexpr const char* kPizzaWorth = "a pizza is worth its base and toppings at their upgrade levels";
constexpr const char* kDonutWorth = "a donut plate is worth its donut at its upgrade level";
constexpr const char* kOneEach = "an oven or a place holds at most one pizza, and is busy exactly then";
constexpr const char* kOnce = "nothing lies on a dish twice";
constexpr const char* kFlags = "no oven or place stays touched after its contact";

struct PizzaFault {
  const char* name;
  std::function<bool(engine::Scene&, T2PizzaPlate&)> plant;  // false: the level has no such part
  const char* caught_by;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// bytes, so it has to stay in the same namespace as PizzaFault.
void PrintTo(const PizzaFault& fault, std::ostream* out) { *out << fault.name; }

class PizzaInvariantsInALevel : public testing::TestWithParam<PizzaFault> {};

// T can't be deduced from a lambda, so callers name it. The result is null when nothing matches,
// and the faults turn that into a false return.
template <class T>
T* first_where(engine::Scene& scene, const std::function<bool(T&)>& pred) {
  for (T* t : scene.FindObjectsOfType<T>(true))
    if (pred(*t)) return t;
  return nullptr;
}

TEST_P(PizzaInvariantsInALevel, CatchAFaultPlantedInThePizzaKitchen) {
  Driver driver;
  set_up_progress_for(driver.prefs(), 2, 21);
  ASSERT_TRUE(start_level(driver.runtime(), 2, 21));
  driver.step(200);  // past the target dialog
  driver.tap(driver.find("round_pizza_source"));
  // The source the pizza came from is a T2PizzaPlate as well, so the predicate skips it.
  T2PizzaPlate* pizza = first_where<T2PizzaPlate>(driver.scene(), [](T2PizzaPlate& p) { return !p.is_base_source(); });
  ASSERT_NE(pizza, nullptr);
  driver.drag(driver.find("cheese_source"), &pizza->gameObject());
  driver.drag(driver.find("olives_source"), &pizza->gameObject());
  driver.step(2);
  ASSERT_EQ(pizza->ID, "T2_A3");
  // One set serves all the checks below, so whatever it remembers from one check is there for the
  // next.
  InvariantSet checks = invariants_for(driver.scene());
  // Despite its name, this holds a failure when there is one; empty means that every rule held.
  const auto sound = checks.check({driver.scene(), 1, nullptr});
  ASSERT_FALSE(sound) << sound->invariant << ": " << sound->detail;
  ASSERT_TRUE(GetParam().plant(driver.scene(), *pizza)) << "the level has no part to plant this fault in";
  // No frame runs between planting and checking, so the game gets no chance to repair the fault.
  // The second try leaves room for a rule that reports only what it sees twice.
  auto failure = checks.check({driver.scene(), 2, nullptr});
  if (!failure) failure = checks.check({driver.scene(), 3, nullptr});
  ASSERT_TRUE(failure) << "nothing caught it";
  EXPECT_EQ(failure->invariant, GetParam().caught_by) << failure->detail;
}

// GoogleTest accepts only letters, digits and underscores in a case name, and each name once, so a
// new fault needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(
    EachPart, PizzaInvariantsInALevel,
    testing::Values(
        PizzaFault{"PizzaPricedWrong",
                   [](engine::Scene&, T2PizzaPlate& pizza) {
                     pizza.price += 3;
                     return true;
                   },
                   kPizzaWorth},
        PizzaFault{"PizzaToppingLostFromItsList",
                   [](engine::Scene&, T2PizzaPlate& pizza) {
                     // This needs a list with something in it, which the toppings dragged on
                     // before planting provide. The price is left alone and so no longer fits.
                     pizza.items_list.pop_back();
                     return true;
                   },
                   kPizzaWorth},
        PizzaFault{"DonutPlateSaysItHoldsADonutItLacks",
                   [](engine::Scene& s, T2PizzaPlate&) {
                     T2PlateDonut* plate = first_where<T2PlateDonut>(s, [](T2PlateDonut& p) { return !p.is_locked; });
                     if (plate) plate->donut_placed = true;
                     return plate != nullptr;
                   },
                   kDonutWorth},
        PizzaFault{"FreeOvenMarkedBusy",
                   [](engine::Scene& s, T2PizzaPlate&) {
                     T2StovePizza* oven = first_where<T2StovePizza>(s, [](T2StovePizza& o) { return !o.is_busy; });
                     if (oven) oven->is_busy = true;
                     return oven != nullptr;
                   },
                   kOneEach},
        PizzaFault{"PlaceFreedUnderItsPizza",
                   [](engine::Scene&, T2PizzaPlate& pizza) {
                     // Only the place is changed; the pizza keeps its reference to it, so the two
                     // sides disagree.
                     if (pizza.place_holder) pizza.place_holder->is_busy = false;
                     return static_cast<bool>(pizza.place_holder);
                   },
                   kOneEach},
        PizzaFault{"PizzaListedTwice",
                   [](engine::Scene& s, T2PizzaPlate& pizza) {
                     PlateManager* manager = first_where<PlateManager>(s, [](PlateManager&) { return true; });
                     if (manager) manager->plates.emplace_back(&pizza);
                     return manager != nullptr;
                   },
                   kOnce},
        PizzaFault{"OvenTouchedWithNothingOverIt",
                   [](engine::Scene& s, T2PizzaPlate&) {
                     T2StovePizza* oven = first_where<T2StovePizza>(s, [](T2StovePizza& o) { return !o.is_locked; });
                     if (oven) oven->is_trigger = true;
                     return oven != nullptr;
                   },
                   kFlags}),
    [](const testing::TestParamInfo<PizzaFault>& fault) { return std::string(fault.param.name); });

}  // namespace
}  // namespace game::sim
