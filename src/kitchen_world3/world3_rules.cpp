/*
 * Describes world 3 to the kitchen framework as tables: where a released item goes, which stove or
 * plate takes it, and what the bin does, bundled by world3_rules. An item is recognised by the
 * component it carries, and its state narrows the choice. A raw egg is routed to the stoves and a
 * cooked one to the plates, where place_egg hands it to T3EggPlate. Within a kind, rows run from
 * special to general, so a new row belongs ahead of the catch-all.
 */
#include "kitchen_world3/world3_rules.h"

#include <array>

#include "kitchen/add_on.h"
#include "kitchen/bin_rows.h"
#include "kitchen/cooking_item.h"
#include "kitchen/plate_attach.h"
#include "kitchen/ready_to_serve_item.h"
#include "kitchen/route_steps.h"
#include "kitchen/row_tests.h"
#include "kitchen/stove.h"
#include "kitchen_world3/t3_bread.h"
#include "kitchen_world3/t3_cake.h"
#include "kitchen_world3/t3_cake_ice_cream.h"
#include "kitchen_world3/t3_cake_plate.h"
#include "kitchen_world3/t3_cake_stove.h"
#include "kitchen_world3/t3_cream.h"
#include "kitchen_world3/t3_egg.h"
#include "kitchen_world3/t3_egg_plate.h"
#include "kitchen_world3/t3_fries.h"
#include "kitchen_world3/t3_fruits.h"
#include "kitchen_world3/t3_honey.h"
#include "kitchen_world3/t3_m_egg_stove.h"
#include "kitchen_world3/t3_mango.h"
#include "kitchen_world3/t3_pie.h"
#include "kitchen_world3/t3_pie_plate.h"
#include "kitchen_world3/t3_serving_item.h"
#include "kitchen_world3/t3_steak.h"
#include "kitchen_world3/t3_strawberry.h"

namespace game {

namespace {

using namespace rows::names;
namespace attach = plate_attach;

// --- routing ------------------------------------------------------------------------------

const CookingItem& food(GameObject& item) { return *item.GetComponent<CookingItem>(); }

// Tests for one kind of food in one cooking state. A burnt egg matches neither the raw nor the
// cooked version, which leaves it to the bin row or the row that does nothing.
template <class Food, bool Cooked>
bool food_in_state(Manager& /*m*/, GameObject& item) {
  // has<Food> has to stand first: food() dereferences the component without a null check, and &&
  // stops before that for other items.
  return has<Food>(item) && food(item).isCooked == Cooked && !food(item).isBurned;
}

// A pie comes only from the oven and goes only to a plate: offered to a customer as well it
// could be paid now and again on its plate, and a bake ending while the player holds
// something over the bin must not charge it. A pie no plate takes is destroyed for nothing.
constexpr std::array<RouteRow, 11> kRoutes{{
    {&route::cooking_item, &route::over_bin, {&route::throw_away}},
    {&route::cooking_item, &food_in_state<T3Egg, false>, {&route::to_stoves}},
    {&route::cooking_item, &food_in_state<T3Egg, true>, {&route::to_plates}},
    {&route::cooking_item, &food_in_state<T3Cake, false>, {&route::to_stoves}},
    {&route::cooking_item, &food_in_state<T3Cake, true>, {&route::to_plates}},
    {&route::cooking_item, &route::always, {&route::nothing}},
    {&route::add_on, &route::over_bin, {&route::throw_away}},
    {&route::add_on, &route::always, {&route::to_plates}},
    {&has<T3Pie>, &route::always, {&route::to_plates}},
    {&route::servable, &route::over_bin, {&route::throw_away}},
    {&route::servable, &route::always, {&route::to_customers}},
}};

// --- stoves -------------------------------------------------------------------------------

bool not_cooked(GameObject& item) { return !food(item).isCooked; }

// The kind test precedes not_cooked, which dereferences the CookingItem. Each food names its own
// stove type, so an egg is not matched with a T3CakeStove.
constexpr std::array<StoveRow, 2> kStoveRows{{
    {&has<T3Egg>, &not_cooked, &is_stove<T3MEggStove>, nullptr, false, NoStove::Destroy},
    {&has<T3Cake>, &not_cooked, &is_stove<T3CakeStove>, nullptr, false, NoStove::Destroy},
}};

// --- plates -------------------------------------------------------------------------------

void place_toast(GameObject& item, Plate& plate) {
  attach::step_d(item, plate);
  attach::step_e(item, plate);
  attach::add_value<AddOn>(item, plate);
  // The cast is unchecked and relies on the toast's row in kPlateRows requiring
  // is_plate<T3EggPlate>; the other placements depend on their rows in the same way.
  static_cast<T3EggPlate&>(plate).PlaceBreadOnPlate(item);
}

void place_egg(GameObject& item, Plate& plate) {
  attach::step_d(item, plate);
  attach::step_e(item, plate);
  attach::native_size(item);
  // The template argument has to be a component the item carries: CookingItem for the egg, AddOn
  // for the toast, ReadyToServeItem for the pie.
  attach::add_value<CookingItem>(item, plate);
  static_cast<T3EggPlate&>(plate).PlaceEggOnPlate(item);
}

// No sizing here, unlike the egg: PlacePieOnPlate sets scale and native size itself, after
// choosing the picture.
void place_pie(GameObject& item, Plate& plate) {
  attach::step_d(item, plate);
  attach::add_value<ReadyToServeItem>(item, plate);
  static_cast<T3PiePlate&>(plate).PlacePieOnPlate(item);
}

void place_cake(GameObject& item, Plate& plate) {
  attach::step_d(item, plate);
  attach::add_value<CookingItem>(item, plate);
  static_cast<T3CakePlate&>(plate).PlaceCakeOnPlate(item);
}

// Plate type and placing method are template arguments, so each side gets a plain function whose
// address fits the table.
template <class P, void (P::*Place)(GameObject&)>
void place_side(GameObject& item, Plate& plate) {
  attach::step_a(item, plate);
  (static_cast<P&>(plate).*Place)(item);
}

template <void (T3PiePlate::*Place)(GameObject&)>
void place_pie_topping(GameObject& item, Plate& plate) {
  attach::drop_sound();
  // Runs while the topping behaviour is still on the item, since the placing method removes it.
  attach::step_b(item, plate);
  (static_cast<T3PiePlate&>(plate).*Place)(item);
}

// Every placement but the toast's ends with the item's picture switched on.
constexpr bool kShows = true;
// The pie's row alone negates this, as the oven sends pies up without a drag over the plate.
constexpr bool kTouched = true;

// The flag column limits a plate to one item of a kind. When two pies leave the oven, the first
// sets pie_placed on its plate, so the second needs another. Cooked eggs and cakes use Keep, while
// toppings and pies, which arrive as copies, use Destroy.
const std::array<PlateRow, 13> kPlateRows{{
    {&has<T3Bread>, &is_plate<T3EggPlate>, &flag<T3EggPlate, &T3EggPlate::bread_placed>, &place_toast,
     NoPlate::Destroy, kTouched, false},
    {&has<T3Steak>, &is_plate<T3EggPlate>, &flag<T3EggPlate, &T3EggPlate::steak_placed>,
     &place_side<T3EggPlate, &T3EggPlate::PlaceSteakOnPlate>, NoPlate::Destroy, kTouched, kShows},
    {&has<T3Fries>, &is_plate<T3EggPlate>, &flag<T3EggPlate, &T3EggPlate::fries_placed>,
     &place_side<T3EggPlate, &T3EggPlate::PlaceFriesOnPlate>, NoPlate::Destroy, kTouched, kShows},
    {&cooked<T3Egg>, &is_plate<T3EggPlate>, &flag<T3EggPlate, &T3EggPlate::egg_placed>, &place_egg, NoPlate::Keep,
     kTouched, kShows},
    {&has<T3Pie>, &is_plate<T3PiePlate>, &flag<T3PiePlate, &T3PiePlate::pie_placed>, &place_pie, NoPlate::Destroy,
     !kTouched, kShows},
    {&has<T3Mango>, &is_plate<T3PiePlate>, &flag<T3PiePlate, &T3PiePlate::mango_placed>,
     &place_pie_topping<&T3PiePlate::PlaceMangoOnPlate>, NoPlate::Destroy, kTouched, kShows},
    {&has<T3Strawberry>, &is_plate<T3PiePlate>, &flag<T3PiePlate, &T3PiePlate::strawberry_placed>,
     &place_pie_topping<&T3PiePlate::PlaceStrawberryOnPlate>, NoPlate::Destroy, kTouched, kShows},
    {&has<T3Cream>, &is_plate<T3PiePlate>, &flag<T3PiePlate, &T3PiePlate::cream_placed>,
     &place_pie_topping<&T3PiePlate::PlaceCreamOnPlate>, NoPlate::Destroy, kTouched, kShows},
    {&cooked<T3Cake>, &is_plate<T3CakePlate>, &flag<T3CakePlate, &T3CakePlate::cake_placed>, &place_cake,
     NoPlate::Keep, kTouched, kShows},
    {&has<T3Honey>, &is_plate<T3CakePlate>, &flag<T3CakePlate, &T3CakePlate::honey_placed>,
     &place_side<T3CakePlate, &T3CakePlate::PlaceHoneyOnPlate>, NoPlate::Destroy, kTouched, kShows},
    {&has<T3Fruits>, &is_plate<T3CakePlate>, &flag<T3CakePlate, &T3CakePlate::fruits_placed>,
     &place_side<T3CakePlate, &T3CakePlate::PlaceFruitsOnPlate>, NoPlate::Destroy, kTouched, kShows},
    {&has<T3CakeIceCream>, &is_plate<T3CakePlate>, &flag<T3CakePlate, &T3CakePlate::icecream_placed>,
     &place_side<T3CakePlate, &T3CakePlate::PlaceIceCreamOnPlate>, NoPlate::Destroy, kTouched, kShows},
    {&anything, nullptr, nullptr, nullptr, NoPlate::Keep},
}};

// --- bin ----------------------------------------------------------------------------------

// Shakes and cups go back inside their maker. The oven's pies never reach the bin.
constexpr std::array<BinRow, 1> kBinRows{{
    {&has<T3ServingItem>, &bin_rows::dispose_ready_made, true},
}};

}  // namespace

const KitchenRules& world3_rules() {
  // Built on the first call and shared by later ones, so the returned reference stays valid after
  // the call.
  static const KitchenRules rules{kRoutes, {kStoveRows}, kPlateRows, kBinRows};
  return rules;
}

}  // namespace game
