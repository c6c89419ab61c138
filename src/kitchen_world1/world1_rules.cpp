/*
 * Defines the world-1 kitchen as tables of tests and actions, handed out together by world1_rules.
 * A released item is matched against the routes by kind and condition, which send it to the bin, a
 * stove, a burner, a plate or a customer. The stove and plate tables then pair each skewer or side
 * with its own station, and the plate actions call the World1Plate placing methods. Row order
 * matters throughout, since the general rows at the end would otherwise catch items meant for the
 * specific ones.
 */
#include "kitchen_world1/world1_rules.h"

#include <array>
#include <type_traits>

#include "kitchen/bin.h"
#include "kitchen/bin_rows.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/plate_attach.h"
#include "kitchen/route_steps.h"
#include "kitchen/row_tests.h"
#include "kitchen/stove.h"
#include "kitchen_world1/bread.h"
#include "kitchen_world1/coffee.h"
#include "kitchen_world1/coffee_maker.h"
#include "kitchen_world1/kebab1.h"
#include "kitchen_world1/kebab2.h"
#include "kitchen_world1/plate_bbq.h"
#include "kitchen_world1/plate_kabab.h"
#include "kitchen_world1/salad1.h"
#include "kitchen_world1/salad2.h"
#include "kitchen_world1/sause1.h"
#include "kitchen_world1/sause2.h"
#include "kitchen_world1/stove1.h"
#include "kitchen_world1/stove2.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace game {

namespace {

using namespace rows::names;

// --- routing ------------------------------------------------------------------------------

const CookingItem& food(GameObject& item) { return *item.GetComponent<CookingItem>(); }

// Like the other tests that use food(), this needs a CookingItem on the item, which the
// route::cooking_item column of its rows provides.
bool raw_no_burner(Manager& m, GameObject& item) {
  return !route::free_burner_under(m) && !food(item).isCooked && !food(item).isBurned;
}

// Lets a cooked skewer go onto a free burner; its row stands before the plate row, so the burner
// wins when both would fit.
bool cooked_over_burner(Manager& m, GameObject& item) {
  return route::free_burner_under(m) && food(item).isCooked && !food(item).isBurned;
}

// Takes cooked, unburned skewers; a burned one falls through to the later rows and is not sent to
// a plate.
bool cooked_skewer(Manager& /*m*/, GameObject& item) {
  return (has<Kebab1>(item) || has<Kebab2>(item)) && food(item).isCooked && !food(item).isBurned;
}

// A copy from a tapped source that no row placed: it is still tappable.
bool unplaced_copy(Manager& /*m*/, GameObject& item) { return food(item).tapp_able; }

// The bin row leads each kind, so being over the bin beats every other target. For example, a raw
// skewer with no free burner under it goes to the stoves, while a cooked one in the same spot goes
// to the plates.
constexpr std::array<RouteRow, 11> kRoutes{{
    {&route::cooking_item, &route::over_bin, {&route::throw_away}},
    {&route::cooking_item, &raw_no_burner, {&route::to_stoves}},
    {&route::cooking_item, &cooked_over_burner, {&route::to_burner}},
    {&route::cooking_item, &cooked_skewer, {&route::to_plates}},
    {&route::cooking_item, &unplaced_copy, {&route::destroy}},
    {&route::cooking_item, &route::always, {&route::nothing}},
    {&route::servable, &route::over_bin, {&route::throw_away}},
    {&route::servable, &route::always, {&route::to_customers}},
    {&route::add_on, &route::over_bin, {&route::throw_away}},
    {&route::add_on, &route::always, {&route::to_plates}},
    {&route::any_kind, &route::always, {&route::nothing}},
}};

// --- stoves -------------------------------------------------------------------------------

constexpr std::array<StoveRow, 2> kStoveRows{{
    {&has<Kebab1>, nullptr, &is_stove<Stove1>, nullptr, true, NoStove::Destroy},
    {&has<Kebab2>, nullptr, &is_stove<Stove2>, nullptr, true, NoStove::Destroy},
}};

// --- plates -------------------------------------------------------------------------------

template <class P>
void place_main(GameObject& item, Plate& plate) {
  // The cast relies on the is_plate test in the same table row having matched P.
  auto& world1_plate = static_cast<P&>(plate);
  plate_attach::drop_sound();
  plate_attach::stop_cooking_sound();
  if constexpr (std::is_same_v<P, PlateKabab>) world1_plate.Reset_Original_Size();
  plate_attach::step_c(item, plate);
  world1_plate.PlaceKebabOnPlate(item);
  // Done last, once the skewer is on the plate, so its stove and burner can take another.
  plate_attach::free_stove_and_burner(item);
}

template <class P, void (World1Plate::*Place)(GameObject&)>
void place_side(GameObject& item, Plate& plate) {
  // A side never cooks, so unlike place_main there is no cooking sound to stop and no stove to
  // free.
  plate_attach::drop_sound();
  plate_attach::step_b(item, plate);
  // The placed copy is no longer a source.
  if (auto* source = item.GetComponent<World1Side>()) item.scene().Destroy(*source);
  (static_cast<P&>(plate).*Place)(item);
  // World1Side::on_pointer_up hides the sprite on release, so it must be turned on again to be
  // seen on the plate.
  kitchen::show_sprite(item, true);
}

// A skewer that finds no plate is kept, while a side copy is destroyed. The plain CookingItem row
// must stay above the last row, or raw and burned skewers would be destroyed with everything else.
const std::array<PlateRow, 8> kPlateRows{{
    {&cooked<Kebab1>, &is_plate<PlateKabab>, &flag<PlateKabab, &PlateKabab::kabab_placed>, &place_main<PlateKabab>,
     NoPlate::Keep},
    {&cooked<Kebab2>, &is_plate<PlateBBQ>, &flag<PlateBBQ, &PlateBBQ::bbq_placed>, &place_main<PlateBBQ>,
     NoPlate::Keep},
    {&has<CookingItem>, nullptr, nullptr, nullptr, NoPlate::Keep},
    {&has<Salad1>, &is_plate<PlateKabab>, &flag<PlateKabab, &World1Plate::salad_placed>,
     &place_side<PlateKabab, &World1Plate::PlaceSaladOnPlate>, NoPlate::Destroy},
    {&has<Sause1>, &is_plate<PlateKabab>, &flag<PlateKabab, &World1Plate::sause_placed>,
     &place_side<PlateKabab, &World1Plate::PlaceSauseOnPlate>, NoPlate::Destroy},
    {&has<Salad2>, &is_plate<PlateBBQ>, &flag<PlateBBQ, &World1Plate::salad_placed>,
     &place_side<PlateBBQ, &World1Plate::PlaceSaladOnPlate>, NoPlate::Destroy},
    {&has<Sause2>, &is_plate<PlateBBQ>, &flag<PlateBBQ, &World1Plate::sause_placed>,
     &place_side<PlateBBQ, &World1Plate::PlaceSauseOnPlate>, NoPlate::Destroy},
    {&anything, nullptr, nullptr, nullptr, NoPlate::Destroy},
}};

// --- bin ----------------------------------------------------------------------------------

constexpr engine::Color kHalfTransparent{1, 1, 1, 0.5f};

// A coffee thrown away is shown half transparent while its machine fills a new glass.
void dispose_coffee(Bin& bin, GameObject& item) {
  // The has<Coffee> test in the bin row guarantees the component.
  auto& coffee = *item.GetComponent<Coffee>();
  bin.trash_and_lid();
  // The glass cannot be dragged again until make_coffee_ready finishes the new pour and also
  // restores its colour.
  coffee.drag_able = false;
  if (auto* sprite = item.GetComponent<engine::SpriteRenderer>()) sprite->color = kHalfTransparent;
  // The same glass object is refilled, not replaced, so it is never destroyed here.
  if (auto* machine = dynamic_cast<CoffeeMaker*>(coffee.maker.get())) machine->make_coffee();
  bin.show_loss(coffee.price);
}

constexpr std::array<BinRow, 2> kBinRows{{
    {&has<Coffee>, &dispose_coffee, true},
    {&has<Bread>, &bin_rows::dispose_ready_made, true},
}};

}  // namespace

// The rules are built on the first call, and later calls return the same object.
const KitchenRules& world1_rules() {
  static const KitchenRules rules{kRoutes, {kStoveRows}, kPlateRows, kBinRows};
  return rules;
}

}  // namespace game
