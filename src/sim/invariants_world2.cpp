// Pizza-kitchen invariants: what a pizza or donut plate is worth against the price of what
// lies on it at the current upgrade levels, one pizza per oven and place, nothing on a dish
// twice, and the touched flags of the ovens and places.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <spdlog/fmt/fmt.h>

#include "economy/game_products.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/plate_manager.h"
#include "kitchen_world2/t2_adds_on.h"
#include "kitchen_world2/t2_place_holder.h"
#include "kitchen_world2/t2_plate_donut.h"
#include "kitchen_world2/t2_plate_rect_pizza.h"
#include "kitchen_world2/t2_plate_round_pizza.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "kitchen_world2/world2_item_table.h"
#include "sim/invariants.h"
#include "sim/invariants_support.h"
#include "state/preferences.h"

namespace game::sim {

namespace {

using Problem = std::optional<std::string>;

bool live(const engine::Component& c) { return !c.gameObject().is_destroying(); }

// Leaves out base sources and pizzas already being destroyed, so the checks below count and price
// just the pizzas that are really in play.
std::vector<const T2PizzaPlate*> pizzas_made(const engine::Scene& scene) {
  std::vector<const T2PizzaPlate*> found;
  for (const T2PizzaPlate* p : scene.FindObjectsOfType<T2PizzaPlate>(true))
    if (live(*p) && !p->is_base_source()) found.push_back(p);
  return found;
}

struct Worth {
  int price = 0;
  int xp = 0;
};

// A base is worth its shape's price at the working-space level, each topping its own price at
// its level; nothing else counts.
std::optional<Worth> pizza_worth(const T2PizzaPlate& pizza) {
  const IntPref& key = pizza.is_rect() ? Preferences::t2_rect_pizza_update : Preferences::t2_round_pizza_update;
  // The level is used directly as an index into the price table, which is why the table's last
  // index goes in as the second argument.
  const int base = kitchen::level_of(key, static_cast<int>(world2::kPizzaBasePrice.size()) - 1);
  Worth worth{world2::kPizzaBasePrice[static_cast<std::size_t>(base)], world2::kPizzaBaseXp};
  // Without a topping holder there is nothing to add, and the pizza is worth its bare base.
  if (!pizza.pos_obj) return worth;
  for (const engine::GameObject* placed : pizza.pos_obj->transform().children()) {
    // A topping being destroyed can still hang below the holder, but it no longer adds to the
    // price.
    if (placed->is_destroying()) continue;
    const auto* topping = placed->GetComponent<T2AddsOn>();
    // One live child that is no topping makes the whole worth unknown. The caller then skips this
    // pizza, its ID check included, instead of comparing against a partial sum.
    if (!topping) return std::nullopt;
    const ItemRow& row = topping->row().item;
    // Sums on top of the base: a base of 10 with toppings at 3 and 4 would be worth 17.
    worth.price += row.price_at(row.level());
    worth.xp += row.xp;
  }
  return worth;
}

// Recomputes the worth from the objects lying on the pizza and compares it with the price and XP
// the pizza stores. The first pizza that disagrees ends the check.
Problem pizza_worth_its_base_and_toppings(const FrameView& view) {
  for (const T2PizzaPlate* pizza : pizzas_made(view.scene)) {
    const auto worth = pizza_worth(*pizza);
    if (!worth) continue;
    if (pizza->price != worth->price || pizza->xp != worth->xp)
      return fmt::format("pizza \"{}\" says price {} xp {}, its base and toppings are worth price {} xp {}",
                         pizza->gameObject().name, pizza->price, pizza->xp, worth->price, worth->xp);
    // The ID can be checked only while the product table exists; without it the price comparison
    // above still stands.
    if (GameProducts::instance) {
      const std::string expected = GameProducts::instance->GetProductID(pizza->items_list);
      if (pizza->ID != expected)
        return fmt::format("pizza \"{}\" has ID \"{}\", its items [{}] make \"{}\"", pizza->gameObject().name,
                           pizza->ID, join(pizza->items_list), expected);
    }
  }
  return std::nullopt;
}

Problem donut_plate_worth_its_donut(const FrameView& view) {
  // Read once, as one upgrade level holds for all the donut plates in this pass.
  const int level = kitchen::level_of(Preferences::t2_donut_update);
  const Worth donut{world2::kDonutPrice[static_cast<std::size_t>(level)], world2::kSideXp};
  for (const T2PlateDonut* plate : view.scene.FindObjectsOfType<T2PlateDonut>(true)) {
    // An empty plate must say price 0 and XP 0, so a price left over from a donut that is gone is
    // reported too.
    const Worth want = plate->donut_placed ? donut : Worth{};
    if (plate->price != want.price || plate->xp != want.xp)
      return fmt::format("donut plate \"{}\" says price {} xp {}, {} worth price {} xp {}", plate->gameObject().name,
                         plate->price, plate->xp, plate->donut_placed ? "its donut is" : "empty it is", want.price,
                         want.xp);
  }
  return std::nullopt;
}

// Counts from the pizzas' side: a pizza belongs to the oven or place its own reference names, and
// the `is_busy` flag is then held against that count.
Problem one_pizza_per_oven_and_place(const FrameView& view) {
  const auto pizzas = pizzas_made(view.scene);
  for (const T2StovePizza* oven : view.scene.FindObjectsOfType<T2StovePizza>(true)) {
    const auto in = std::count_if(pizzas.begin(), pizzas.end(), [oven](const T2PizzaPlate* p) {
      return p->stovetype.get() == oven;
    });
    if (in > 1) return fmt::format("{} pizzas are in oven \"{}\"", in, oven->gameObject().name);
    // `in` is 0 or 1 by now, so this catches both a busy oven with no pizza and a free oven with
    // one.
    if (oven->is_busy != (in == 1))
      return fmt::format("oven \"{}\" is {} with {} pizza in it", oven->gameObject().name,
                         oven->is_busy ? "busy" : "free", in);
  }
  for (const T2PlaceHolder* place : view.scene.FindObjectsOfType<T2PlaceHolder>(true)) {
    const auto on = std::count_if(pizzas.begin(), pizzas.end(), [place](const T2PizzaPlate* p) {
      return p->place_holder.get() == place;
    });
    if (on > 1) return fmt::format("{} pizzas stand on place \"{}\"", on, place->gameObject().name);
    if (place->is_busy != (on == 1))
      return fmt::format("place \"{}\" is {} with {} pizza on it", place->gameObject().name,
                         place->is_busy ? "busy" : "free", on);
  }
  // The loops above look at ovens and places separately, so a pizza that names one of each would
  // pass both. A pizza in neither is fine.
  for (const T2PizzaPlate* pizza : pizzas)
    if (pizza->stovetype && pizza->place_holder)
      return fmt::format("pizza \"{}\" is in an oven and on a place at once", pizza->gameObject().name);
  return std::nullopt;
}

// Every component is on a dish once, every topping object lies on one pizza, and each pizza
// is in the plate list once: nothing is priced twice.
Problem nothing_priced_twice(const FrameView& view) {
  const auto pizzas = pizzas_made(view.scene);
  std::set<const engine::GameObject*> toppings;
  for (const T2PizzaPlate* pizza : pizzas) {
    // The set drops repeats, so a list such as [a, b, a] leaves 2 ids against 3 entries and is
    // reported.
    const std::set<std::string> ids(pizza->items_list.begin(), pizza->items_list.end());
    if (ids.size() != pizza->items_list.size())
      return fmt::format("pizza \"{}\" lists [{}] with a component twice", pizza->gameObject().name,
                         join(pizza->items_list));
    if (!pizza->pos_obj) continue;
    // `toppings` is shared by all the pizzas of this pass; an insert that fails means the same
    // object was already met. Toppings being destroyed are passed over.
    for (const engine::GameObject* placed : pizza->pos_obj->transform().children())
      if (!placed->is_destroying() && !toppings.insert(placed).second)
        return fmt::format("topping \"{}\" lies on two pizzas", placed->name);
  }
  for (const PlateManager* manager : view.scene.FindObjectsOfType<PlateManager>(true)) {
    // Starts afresh for each manager, so a repeat counts within one list. References that no
    // longer hold a plate are skipped, or several empty entries would look like one plate listed
    // twice.
    std::map<const Plate*, int> seen;
    for (const auto& ref : manager->plates)
      if (const Plate* plate = ref.get(); plate && ++seen[plate] > 1)
        return fmt::format("plate \"{}\" is in the plate list twice", plate->gameObject().name);
  }
  // Looks at the "donut" id alone; other repeated ids on a donut plate are not examined here.
  for (const T2PlateDonut* plate : view.scene.FindObjectsOfType<T2PlateDonut>(true))
    if (std::count(plate->items_list.begin(), plate->items_list.end(), "donut") > 1)
      return fmt::format("donut plate \"{}\" lists two donuts", plate->gameObject().name);
  return std::nullopt;
}

// As for the other receivers: no oven or place flag outlives its contact.
Problem oven_and_place_flags_clear(StaleFlags& flags, const FrameView& view) {
  // Ovens and places must share one `begin` and `end` pair: `end` replaces last frame's counts
  // with what was watched since `begin`, so a pair for each class would wipe the other's counts
  // and no flag would ever reach the limit.
  flags.begin();
  flags.watch_all<T2StovePizza>(view.scene, "oven");
  flags.watch_all<T2PlaceHolder>(view.scene, "place");
  return flags.end();
}

}  // namespace

// The pointer form of `dynamic_cast` gives null for another class, so this is true for ovens and
// pizza plates, including classes derived from them, and false otherwise.
bool pizza_kitchen_checks_its_own(const engine::Component& part) {
  return dynamic_cast<const T2StovePizza*>(&part) || dynamic_cast<const T2PizzaPlate*>(&part);
}

std::vector<Invariant> pizza_kitchen_invariants() {
  // The last entry needs memory between frames. Its `StaleFlags` sits behind a shared pointer, so
  // copies of the lambda go on with the same counts, while a new call of this function starts with
  // empty ones.
  return {
      {"a pizza is worth its base and toppings at their upgrade levels", pizza_worth_its_base_and_toppings},
      {"a donut plate is worth its donut at its upgrade level", donut_plate_worth_its_donut},
      {"an oven or a place holds at most one pizza, and is busy exactly then", one_pizza_per_oven_and_place},
      {"nothing lies on a dish twice", nothing_priced_twice},
      {"no oven or place stays touched after its contact",
       [flags = std::make_shared<StaleFlags>()](const FrameView& view) { return oven_and_place_flags_clear(*flags, view); }},
  };
}

}  // namespace game::sim
