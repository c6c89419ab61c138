/*
 * Reads the state of the stations into a World3View, the plain snapshot the planner decides from.
 * World3View::look starts with an empty view and lets one helper per group of stations fill its
 * own fields, so the helpers do not depend on each other's results. Missing, hidden or locked
 * objects are left out or leave their defaults, such as a null button, which the planner takes as
 * not usable. The small functions at the end translate between component ids and dishes.
 */
#include "sim/world3_view.h"

#include <algorithm>

#include "kitchen/kitchen_support.h"
#include "customers/customer.h"
#include "kitchen/bin.h"
#include "kitchen/stove.h"
#include "kitchen_world3/t3_bread.h"
#include "kitchen_world3/t3_bread_maker.h"
#include "kitchen_world3/t3_cake.h"
#include "kitchen_world3/t3_cake_plate.h"
#include "kitchen_world3/t3_cake_stove.h"
#include "kitchen_world3/t3_drink_maker.h"
#include "kitchen_world3/t3_egg_plate.h"
#include "kitchen_world3/t3_ice_cream_maker.h"
#include "kitchen_world3/t3_pie_maker.h"
#include "kitchen_world3/t3_pie_plate.h"
#include "kitchen_world3/t3_serving_item.h"
#include "kitchen_world3/t3_support.h"
#include "kitchen_world3/t3_topping.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/image.h"
#include "state/preferences.h"

namespace game::sim {

namespace {

// The sim:: prefix is needed: without it the lookup would find this function first and not the
// shared one that takes the timer.
float countdown_fill(const Stove& stove) { return sim::countdown_fill(stove.timer_obj); }

// A stove that is not a T3CakeStove counts as an egg stove.
Dish dish_of_stove(const Stove& stove) { return dynamic_cast<const T3CakeStove*>(&stove) ? Dish::Cake : Dish::Egg; }

Dish dish_of_plate(const T3Plate& plate) {
  if (dynamic_cast<const T3CakePlate*>(&plate)) return Dish::Cake;
  if (dynamic_cast<const T3PiePlate*>(&plate)) return Dish::Pie;
  return Dish::Egg;
}

// Goes by the placed flag of the concrete plate type, not by the item list; a plate of another
// type reports no main item.
bool main_on(const T3Plate& plate) {
  if (const auto* p = dynamic_cast<const T3EggPlate*>(&plate)) return p->egg_placed;
  if (const auto* p = dynamic_cast<const T3CakePlate*>(&plate)) return p->cake_placed;
  if (const auto* p = dynamic_cast<const T3PiePlate*>(&plate)) return p->pie_placed;
  return false;
}

// Sorts each open stove by its state. With one idle egg stove and one still frying, free_stoves[0]
// and cooking[0] both become 1.
void look_at_stoves(const World3Stations& stations, World3View& view) {
  for (const auto& ref : stations.stoves) {
    Stove* stove = ref.get();
    if (!stove || !visible(*stove) || stove->is_locked) continue;
    const int line = static_cast<int>(dish_of_stove(*stove));
    CookingItem* item = stove->ItemOnStove ? stove->ItemOnStove->GetComponent<CookingItem>() : nullptr;
    // A stove that is busy without food that names it as its own is counted neither as free nor as
    // cooking, so the planner does not rely on it.
    if (!stove->is_busy || !item || item->StoveType.get() != stove) {
      if (!stove->is_busy) ++view.free_stoves[line];
      continue;
    }
    // Burnt is tested before cooked, so food with both flags set goes to the bin list and is not
    // offered for plating.
    if (item->isBurned) {
      view.burnt.push_back(item);
    } else if (item->isCooked) {
      view.cooked.push_back({item, static_cast<Dish>(line), countdown_fill(*stove)});
    } else {
      ++view.cooking[line];
    }
  }
  for (const auto& ref : stations.sources) {
    CookingItem* source = ref.get();
    // Slot 1 is the pancake source and slot 0 the egg source, matching the Dish values. If several
    // can be touched, the last one found stays.
    if (source && touchable(*source)) view.source[dynamic_cast<T3Cake*>(source) ? 1 : 0] = source;
  }
}

// Skipped plates leave no gap, so an index into view.plates is valid for this snapshot only and
// does not match stations.plates.
void look_at_plates(const World3Stations& stations, World3View& view) {
  for (const auto& ref : stations.plates) {
    T3Plate* plate = ref.get();
    if (!plate || !visible(*plate) || plate->is_locked) continue;
    view.plates.push_back({plate, dish_of_plate(*plate), {plate->items_list.begin(), plate->items_list.end()},
                           main_on(*plate), plate->drag_able && !plate->ID.empty(), !touchable(*plate), plate->ID});
  }
}

// A null or hidden maker gives the default result: no button, not busy, no spots.
World3Maker look_at_maker(const engine::Component* maker, int empty_spots) {
  World3Maker seen;
  if (!maker || !visible(*maker)) return seen;
  const auto* button = maker->GetComponent<engine::Button>();
  // A button that is there but not interactable is read as a batch in progress; a maker without a
  // button is not busy.
  seen.busy = button && !button->interactable;
  if (pressable(*maker) && touchable(*maker)) seen.button = &maker->gameObject();
  seen.empty_spots = empty_spots;
  return seen;
}

// The spots of a batch: one more than the space the player bought.
int empty_spots(const std::vector<T3ServingItem*>& items, const IntPref& space) {
  // Level 0 gives one spot and level 2 gives three; the number of items caps it, so level 5 with
  // three items still gives three and an empty list gives none.
  const int batch = std::min(kitchen::level_of(space) + 1, static_cast<int>(items.size()));
  int empty = 0;
  for (int i = 0; i < batch; ++i)
    if (!items[static_cast<std::size_t>(i)]->ready_to_serve) ++empty;
  return empty;
}

template <class MakerT>
std::vector<T3ServingItem*> batch_of(const MakerT* maker, const std::vector<engine::Ref<ReadyToServeItem>>& items) {
  std::vector<T3ServingItem*> found;
  if (!maker) return found;
  // The cast returns null for an empty reference or another item type, so empty_spots can use the
  // pointers without checking.
  for (const auto& ref : items)
    if (auto* item = dynamic_cast<T3ServingItem*>(ref.get())) found.push_back(item);
  return found;
}

void look_at_makers(const World3Stations& stations, World3View& view) {
  const T3DrinkMaker* blender = stations.blender.get();
  // The maker is checked here as well, because its item list is read before batch_of gets to test
  // for null.
  const auto shakes = blender ? batch_of(blender, blender->ready_to_serve_drink) : std::vector<T3ServingItem*>{};
  view.blender = look_at_maker(blender, empty_spots(shakes, Preferences::t3_shake_spaces_upgrade));
  const T3IceCreamMaker* fridge = stations.fridge.get();
  const auto cups = fridge ? batch_of(fridge, fridge->ready_to_serve_ice_cream) : std::vector<T3ServingItem*>{};
  view.fridge = look_at_maker(fridge, empty_spots(cups, Preferences::t3_icecream_spaces_upgrade));
  // look_at_maker knows nothing of locks, so the button is taken away afterwards and make_batch
  // gives up on it.
  if (fridge && fridge->is_locked) view.fridge.button = nullptr;
  // The oven gets 0 spots because its pies land on plates; bake_pies looks for an empty pie plate
  // instead.
  view.oven = look_at_maker(stations.oven.get(), 0);
  if (const T3BreadMaker* toaster = stations.toaster.get(); toaster && visible(*toaster) && !toaster->is_locked) {
    if (touchable(*toaster)) view.toaster.button = &toaster->gameObject();
    // The toaster does not go through look_at_maker: it counts as busy while the picture of its
    // toast is not shown.
    view.toaster.busy = toaster->toast && !t3::picture_shown(*toaster->toast);
    const bool stocked = toaster->egg_bread && touchable(*toaster->egg_bread);
    // The counter runs up from a stack of three, so a counter of 1 leaves two slices. A bread
    // source that cannot be touched counts as none.
    view.toast_slices = stocked ? 3 - toaster->bread_counter : 0;
  }
}

void look_at_counter(const World3Stations& stations, World3View& view) {
  for (const auto& ref : stations.toppings)
    if (T3Topping* t = ref.get(); t && !t->is_locked && touchable(*t)) view.toppings.push_back(t);
  for (const auto& ref : stations.serving_items)
    if (T3ServingItem* item = ref.get(); item && item->ready_to_serve && item->drag_able) view.ready_items.push_back(item);
  if (Bin* bin = stations.bin.get(); bin && visible(*bin)) view.bin = bin;
}

}  // namespace

// The first id that names a dish decides and others are passed over: "bread", "egg_plate" gives
// Egg. An empty list gives None.
Dish dish_of(const std::vector<std::string>& components) {
  for (const auto& c : components) {
    if (c == "egg_plate") return Dish::Egg;
    if (c == "cake_plate") return Dish::Cake;
    if (c == "pie_plate") return Dish::Pie;
    if (c == "t3_shake") return Dish::Shake;
    if (c == "t3_icecream") return Dish::IceCream;
  }
  return Dish::None;
}

// Shakes, ice cream and None have no main part and give an empty text, never null, so callers can
// append it to a std::string.
const char* main_part(Dish dish) {
  switch (dish) {
    case Dish::Egg: return "egg";
    case Dish::Cake: return "cake";
    case Dish::Pie: return "pie";
    default: return "";
  }
}

// The planner compares this id with the parts of an order and the items on a plate.
std::string topping_part(const T3Topping& topping) { return topping.row().component_id; }

World3View World3View::look(const World3Stations& stations) {
  World3View view;
  view.customers = waiting_customers(stations.customers);
  look_at_stoves(stations, view);
  look_at_plates(stations, view);
  look_at_makers(stations, view);
  look_at_counter(stations, view);
  return view;
}

}  // namespace game::sim
