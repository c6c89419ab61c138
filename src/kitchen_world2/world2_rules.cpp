/*
 * Holds the world-2 kitchen's behaviour as tables: where a released or tapped item goes, which
 * stove or plate takes it, and how the bin disposes of ready-made items. The small functions above
 * each table are its tests and actions. Tables run from particular rows to general ones, so the
 * order of rows matters. They share the flags that plates, stoves and cooking items keep on
 * themselves, and world2_rules hands them out as one object.
 */
#include "kitchen_world2/world2_rules.h"

#include <array>

#include "kitchen/bin.h"
#include "kitchen/bin_rows.h"
#include "kitchen/cooking_item.h"
#include "kitchen/plate_attach.h"
#include "kitchen/route_steps.h"
#include "kitchen/row_tests.h"
#include "kitchen/stove.h"
#include "kitchen_world2/place_holder_manager.h"
#include "kitchen_world2/t2_capsicum.h"
#include "kitchen_world2/t2_cheese.h"
#include "kitchen_world2/t2_donut.h"
#include "kitchen_world2/t2_drink.h"
#include "kitchen_world2/t2_ice_cream.h"
#include "kitchen_world2/t2_ketchup.h"
#include "kitchen_world2/t2_mushroom.h"
#include "kitchen_world2/t2_olives.h"
#include "kitchen_world2/t2_plate_donut.h"
#include "kitchen_world2/t2_plate_rect_pizza.h"
#include "kitchen_world2/t2_plate_round_pizza.h"
#include "kitchen_world2/t2_sausage.h"
#include "kitchen_world2/t2_soop.h"
#include "kitchen_world2/t2_stove_donut.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "level/restaurant_manager.h"
#include "platform/scene.h"

namespace game {

namespace {

using namespace rows::names;

// --- routing ------------------------------------------------------------------------------

const CookingItem& food(GameObject& item) { return *item.GetComponent<CookingItem>(); }
// Dereferences without a null check, so a row must establish that the item is a pizza before a
// test that calls this.
const T2PizzaPlate& pizza(GameObject& item) { return *item.GetComponent<T2PizzaPlate>(); }

// A burnt donut passes neither this test nor donut_raw, so away from the bin it reaches the
// cooking-item row that does nothing.
bool donut_cooked(Manager& /*m*/, GameObject& item) {
  return has<T2Donut>(item) && food(item).isCooked && !food(item).isBurned;
}

bool donut_raw(Manager& /*m*/, GameObject& item) {
  return has<T2Donut>(item) && !food(item).isCooked && !food(item).isBurned;
}

// Served straight from where they are made: drinks, soup, ice cream and donut plates.
bool ready_side(GameObject& item) {
  return has<T2Drink>(item) || has<T2Soop>(item) || has<T2PlateDonut>(item) || has<T2IceCream>(item);
}

// A base that can be tapped but not yet dragged. A pizza in an oven has both flags cleared by
// PlaceOnStove, so it matches neither this test nor raw_over_free_oven.
bool fresh_base(Manager& /*m*/, GameObject& item) {
  const T2PizzaPlate& p = pizza(item);
  return !p.drag_able && p.tapp_able && !p.is_baked && !p.is_burn;
}

// The oven is looked up through the manager, and the pizza's own flags rule out one that has been
// baked already.
bool raw_over_free_oven(Manager& m, GameObject& item) {
  const T2PizzaPlate& p = pizza(item);
  return p.drag_able && !p.tapp_able && route::free_oven_under(m) && !p.is_baked && !p.is_burn;
}

// Burning leaves is_baked set, hence the second test; without it a burnt pizza would be routed to
// customers.
bool baked(Manager& /*m*/, GameObject& item) { return pizza(item).is_baked && !pizza(item).is_burn; }

// Without a place manager this is false, and a baked pizza falls through to the row for customers.
bool baked_over_free_place(Manager& m, GameObject& item) {
  return baked(m, item) && m.place_holder_manager && m.place_holder_manager->CheckTriggerState();
}

void to_free_place(Manager& m, GameObject& item) {
  if (m.place_holder_manager) {
    m.place_holder_manager->SendPlateDown(item);
  } else {
    item.scene().Destroy(item);  // a copy nothing can take
  }
}

void to_place(Manager& m, GameObject& item) {
  // The route's own test has already required a manager; with none, the pizza would stay where it
  // is.
  if (m.place_holder_manager) m.place_holder_manager->SendPizzaToPlace(item);
}

// Each kind has its bin row before its other rows, so the bin wins over serving or cooking. Baked
// pizzas over a free place come before other baked ones, or they would go to customers instead. A
// raw pizza dropped away from a free oven, or a burnt one away from the bin, matches no pizza row
// and ends in a row that does nothing.
constexpr std::array<RouteRow, 14> kRoutes{{
    {&route::cooking_item, &route::over_bin, {&route::throw_away}},
    {&route::cooking_item, &donut_cooked, {&route::to_plates}},
    {&route::cooking_item, &donut_raw, {&route::to_stoves}},
    {&route::cooking_item, &route::always, {&route::nothing}},
    {&ready_side, &route::over_bin, {&route::throw_away}},
    {&ready_side, &route::always, {&route::to_customers}},
    {&has<T2PizzaPlate>, &route::over_bin, {&route::throw_away}},
    {&has<T2PizzaPlate>, &fresh_base, {&to_free_place}},
    {&has<T2PizzaPlate>, &raw_over_free_oven, {&route::to_stoves}},
    {&has<T2PizzaPlate>, &baked_over_free_place, {&to_place}},
    {&has<T2PizzaPlate>, &baked, {&route::to_customers}},
    {&route::servable, &route::always, {&route::nothing}},
    // A topping is never thrown away: over the bin too it goes to the pizzas or is dropped.
    {&route::add_on, &route::always, {&route::to_plates}},
    {&route::any_kind, &route::always, {&route::nothing}},
}};

// --- stoves -------------------------------------------------------------------------------

bool not_on_a_stove(GameObject& item) { return !food(item).StoveType; }
// Keeps a baked pizza from being offered to an oven again; a burnt one is refused too, as its
// is_baked is still set.
bool not_baked(GameObject& item) { return !pizza(item).is_baked; }

// The cast fails for a donut fryer, which makes the answer false, so any stove may be passed in.
bool oven_touched(Stove& stove) {
  const auto* oven = dynamic_cast<T2StovePizza*>(&stove);
  return oven && oven->is_trigger;
}

// Donuts go to the first free fryer whatever the player touched; a pizza only to the oven
// it touches, and stays on its place when there is none.
constexpr std::array<StoveRow, 2> kStoveRows{{
    {&has<T2Donut>, &not_on_a_stove, &is_stove<T2StoveDonut>, nullptr, false, NoStove::Destroy},
    {&has<T2PizzaPlate>, &not_baked, &is_stove<T2StovePizza>, &oven_touched, false, NoStove::Keep},
}};

// --- plates -------------------------------------------------------------------------------

bool cooked_donut(GameObject& item) { return has<T2Donut>(item) && food(item).isCooked; }
// The cast is unchecked and relies on the row's is_plate test for the same plate type. True means
// the plate is taken.
bool donut_on(Plate& plate) { return static_cast<T2PlateDonut&>(plate).donut_placed; }

// The row's donut_on test keeps full plates away, which matters because PlaceDonutOnPlate returns
// early on one while the steps around it would still run. The link to the fryer is cleared last,
// once the donut lies on its plate.
void place_donut(GameObject& item, Plate& plate) {
  plate_attach::drop_sound();
  plate_attach::stop_cooking_sound();
  plate_attach::step_c(item, plate);
  static_cast<T2PlateDonut&>(plate).PlaceDonutOnPlate(item);
  if (auto* donut = item.GetComponent<CookingItem>()) donut->ResetStoveType();
}

// A pizza counts as taken for a topping that lies on it already, and also once it is baked
// or in an oven, so no topping is ever charged without being recorded.
template <T2AddsOn::Kind K>
bool cannot_take(Plate& plate) {
  // Inverted, because the row asks whether the plate is occupied while takes_topping says whether
  // it is free for this kind.
  return !static_cast<T2PizzaPlate&>(plate).takes_topping(K);
}

// P and Place are fixed at compile time, giving each topping row its own plain function. The cast
// is unchecked, so P must fit the plate type that the same row tests for.
template <class P, void (P::*Place)(GameObject&)>
void place_topping(GameObject& item, Plate& plate) {
  plate_attach::step_a(item, plate);
  (static_cast<P&>(plate).*Place)(item);
}

using K = T2AddsOn::Kind;

// The second row catches cooking items that are not cooked donuts and keeps them; without it they
// would reach the last row, which destroys what it gets. Olives and sausage name the round pizza,
// mushroom and capsicum the rect one. A topping that finds no pizza to take it is destroyed, while
// a cooked donut without a free plate is kept.
const std::array<PlateRow, 9> kPlateRows{{
    {&cooked_donut, &is_plate<T2PlateDonut>, &donut_on, &place_donut, NoPlate::Keep},
    {&has<CookingItem>, nullptr, nullptr, nullptr, NoPlate::Keep},
    {&has<T2Olives>, &is_plate<T2PlateRoundPizza>, &cannot_take<K::Olives>,
     &place_topping<T2PlateRoundPizza, &T2PlateRoundPizza::PlaceOlivesOnPlate>, NoPlate::Destroy, true, true},
    {&has<T2Sausage>, &is_plate<T2PlateRoundPizza>, &cannot_take<K::Sausage>,
     &place_topping<T2PlateRoundPizza, &T2PlateRoundPizza::PlaceSausageOnPlate>, NoPlate::Destroy, true, true},
    {&has<T2Mushroom>, &is_plate<T2PlateRectPizza>, &cannot_take<K::Mushroom>,
     &place_topping<T2PlateRectPizza, &T2PlateRectPizza::PlaceMushroomOnPlate>, NoPlate::Destroy, true, true},
    {&has<T2Capsicum>, &is_plate<T2PlateRectPizza>, &cannot_take<K::Capsicum>,
     &place_topping<T2PlateRectPizza, &T2PlateRectPizza::PlaceCapsicumOnPlate>, NoPlate::Destroy, true, true},
    // Cheese and ketchup go on either shape, whichever touched pizza comes first in the list.
    {&has<T2Cheese>, &is_plate<T2PizzaPlate>, &cannot_take<K::Cheese>,
     &place_topping<T2PizzaPlate, &T2PizzaPlate::PlaceCheeseOnPlate>, NoPlate::Destroy, true, true},
    {&has<T2Ketchup>, &is_plate<T2PizzaPlate>, &cannot_take<K::Ketchup>,
     &place_topping<T2PizzaPlate, &T2PizzaPlate::PlaceKetchupOnPlate>, NoPlate::Destroy, true, true},
    {&route::any_kind, nullptr, nullptr, nullptr, NoPlate::Destroy},
}};

// --- bin ----------------------------------------------------------------------------------

constexpr std::array<BinRow, 3> kBinRows{{
    {&has<T2Drink>, &bin_rows::dispose_ready_made, true},
    {&has<T2IceCream>, &bin_rows::dispose_ready_made_as_is, true},
    {&has<T2Soop>, &bin_rows::dispose_ready_made_as_is, true},
}};

}  // namespace

const KitchenRules& world2_rules() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and each caller gets the same object. oven_touched is passed beside the stove rows as well as
  // inside the pizza row, so both use one meaning of a touched oven.
  static const KitchenRules rules{kRoutes, {kStoveRows, &oven_touched}, kPlateRows, kBinRows};
  return rules;
}

}  // namespace game
