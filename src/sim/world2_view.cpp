/*
 * Finds the pizza restaurant's objects and reads them into a snapshot for planning. find() does
 * the scene search and stores references, and look() then builds a fresh view from them, one group
 * of objects at a time. Pizzas are read from the plate manager's list on each look, so new ones
 * appear without another search. Donut plates and counter items end up in the same ready list, to
 * be served by ID. The view's pointers are plain ones and should not be kept beyond the moment.
 */
#include "sim/world2_view.h"

#include <algorithm>

#include "customers/customer.h"
#include "kitchen/bin.h"
#include "kitchen/plate_manager.h"
#include "kitchen_world2/t2_adds_on.h"
#include "kitchen_world2/t2_donut.h"
#include "kitchen_world2/t2_drink.h"
#include "kitchen_world2/t2_ice_cream.h"
#include "kitchen_world2/t2_place_holder.h"
#include "kitchen_world2/t2_rect_pizza_place.h"
#include "kitchen_world2/t2_plate_donut.h"
#include "kitchen_world2/t2_plate_rect_pizza.h"
#include "kitchen_world2/t2_plate_round_pizza.h"
#include "kitchen_world2/t2_soop.h"
#include "kitchen_world2/t2_soop_maker.h"
#include "kitchen_world2/t2_stove_donut.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/image.h"
#include "sim/seen_customers.h"

namespace game::sim {

namespace {

Shape shape_of(const T2PizzaPlate& pizza) { return pizza.is_rect() ? Shape::Rect : Shape::Round; }

// Appends to the list, so several classes can be gathered under one base type, grouped in the
// order of the calls.
template <class T, class Base>
void collect(Driver& driver, std::vector<engine::Ref<Base>>& into) {
  for (T* found : driver.find_objects<T>()) into.emplace_back(static_cast<Base*>(found));
}

void look_at_customers(const World2Stations& stations, World2View& view) {
  for (const auto& ref : stations.customers) {
    Customer* c = ref.get();
    if (!c || !visible(*c) || !c->waiting()) continue;
    SeenGuest seen{c, c->bar_height(), {}};
    // A served order is marked by kServed in the guest's list: {A, kServed, B} leaves A and B
    // open. A guest with nothing open is dropped.
    for (const auto& id : c->order_ids)
      if (id != Customer::kServed) seen.open_orders.push_back(id);
    if (!seen.open_orders.empty()) view.customers.push_back(std::move(seen));
  }
  // Least patience comes first, and the planner hands out scarce items in this order. Guests with
  // equal patience keep their scene order.
  std::stable_sort(view.customers.begin(), view.customers.end(),
                   [](const SeenGuest& a, const SeenGuest& b) { return a.patience < b.patience; });
}

void look_at_pizzas(const World2Stations& stations, World2View& view) {
  if (!stations.plate_manager) return;
  for (const auto& ref : stations.plate_manager->plates) {
    auto* pizza = dynamic_cast<T2PizzaPlate*>(ref.get());
    // The manager's list can also hold other kinds of plate, the base sources and pizzas already
    // being destroyed, none of which can be worked on.
    if (!pizza || pizza->is_base_source() || pizza->gameObject().is_destroying()) continue;
    SeenPizza seen{pizza, shape_of(*pizza), {pizza->items_list.begin(), pizza->items_list.end()},
                   SeenPizza::State::Raw, static_cast<bool>(pizza->stovetype), 0};
    // The order of the tests matters: burnt outranks baked, and baked outranks lying in an oven. A
    // pizza that passes none of them stays Raw.
    if (pizza->is_burn) {
      seen.state = SeenPizza::State::Burnt;
    } else if (pizza->is_baked) {
      seen.state = SeenPizza::State::Baked;
    } else if (seen.in_oven) {
      seen.state = SeenPizza::State::Baking;
    }
    // The in_oven test also guards the stovetype access. A baked pizza on a place keeps a fill of
    // 0 and so does not look close to burning.
    if (seen.in_oven && seen.state == SeenPizza::State::Baked) seen.burn_fill = countdown_fill(pizza->stovetype->timer_obj);
    view.pizzas.push_back(std::move(seen));
  }
}

void look_at_pizza_line(const World2Stations& stations, World2View& view) {
  for (const auto& ref : stations.places) {
    T2PlaceHolder* place = ref.get();
    if (!place || !visible(*place) || place->is_locked || place->is_busy) continue;
    // A place that is not of the rect class counts as round.
    const Shape shape = dynamic_cast<T2RectPizzaPlace*>(place) ? Shape::Rect : Shape::Round;
    view.free_places[static_cast<std::size_t>(shape)].push_back(place);
  }
  for (const auto& ref : stations.ovens)
    if (T2StovePizza* oven = ref.get(); oven && visible(*oven) && !oven->is_locked && !oven->is_busy)
      view.free_ovens.push_back(oven);
  // Slots stay null for sources that cannot be used now, here and for the toppings below, and the
  // planner takes null as unavailable.
  for (std::size_t s = 0; s < kShapes; ++s)
    if (T2PizzaPlate* source = stations.base_sources[s].get(); source && touchable(*source)) view.base_source[s] = source;
  for (std::size_t t = 0; t < kToppingKinds; ++t)
    if (T2AddsOn* topping = stations.toppings[t].get(); topping && !topping->is_locked && touchable(*topping))
      view.topping[t] = topping;
}

void look_at_donuts(const World2Stations& stations, World2View& view) {
  if (T2Donut* source = stations.donut_source.get(); source && touchable(*source)) view.donut_source = source;
  for (const auto& ref : stations.fryers) {
    T2StoveDonut* fryer = ref.get();
    if (!fryer || !visible(*fryer) || fryer->is_locked) continue;
    auto* donut = fryer->ItemOnStove ? fryer->ItemOnStove->GetComponent<CookingItem>() : nullptr;
    // The fryer and the donut must name each other. A fryer that is busy without such a donut
    // counts neither as free nor as frying.
    if (!fryer->is_busy || !donut || donut->StoveType.get() != fryer) {
      if (!fryer->is_busy) ++view.free_fryers;
    } else if (donut->isBurned) {
      view.burnt_donuts.push_back(donut);
    } else if (donut->isCooked) {
      view.cooked_donuts.push_back(donut);
    } else {
      ++view.donuts_frying;
    }
  }
  for (const auto& ref : stations.donut_plates) {
    T2PlateDonut* plate = ref.get();
    if (!plate || plate->is_locked || !touchable(*plate)) continue;
    // A plate with a donut that cannot be dragged yet goes into neither list, so it is not served
    // and not filled again.
    if (plate->donut_placed) {
      if (plate->drag_able) view.ready.push_back(plate);
    } else {
      view.empty_donut_plates.push_back(plate);
    }
  }
}

void look_at_counter(const World2Stations& stations, World2View& view) {
  for (const auto& ref : stations.ready_items)
    if (OrderServing* item = ref.get(); item && touchable(*item) && item->drag_able && !item->ID.empty())
      view.ready.push_back(item);
  if (T2SoopMaker* maker = stations.soup_maker.get(); maker && visible(*maker) && !maker->is_locked) {
    const auto* button = maker->GetComponent<engine::Button>();
    // The soup button is offered while it can really be pressed, so a null soup_button also covers
    // a disabled one.
    if (button && button->interactable && button->enabled) view.soup_button = &maker->gameObject();
  }
  if (Bin* bin = stations.bin.get(); bin && visible(*bin)) view.bin = bin;
}

}  // namespace

World2Stations World2Stations::find(Driver& driver) {
  World2Stations s;
  s.bin = driver.find_object<Bin>();
  s.plate_manager = driver.find_object<PlateManager>();
  collect<Customer>(driver, s.customers);
  collect<T2StovePizza>(driver, s.ovens);
  collect<T2PlaceHolder>(driver, s.places);
  // One source is kept per shape, and the last one found wins.
  for (T2PizzaPlate* pizza : driver.find_objects<T2PizzaPlate>())
    if (pizza->is_base_source()) s.base_sources[static_cast<std::size_t>(shape_of(*pizza))] = pizza;
  // Toppings already placed share the class of their source and must be skipped, or a slot could
  // point at one of them.
  for (T2AddsOn* topping : driver.find_objects<T2AddsOn>())
    if (!topping->placed()) s.toppings[static_cast<std::size_t>(topping->kind())] = topping;
  // The donut source is recognised by its state during the search: tappable, not draggable and in
  // no fryer.
  for (T2Donut* donut : driver.find_objects<T2Donut>())
    if (donut->tapp_able && !donut->drag_able && !donut->StoveType) s.donut_source = donut;
  collect<T2StoveDonut>(driver, s.fryers);
  collect<T2PlateDonut>(driver, s.donut_plates);
  s.soup_maker = driver.find_object<T2SoopMaker>();
  collect<T2Soop>(driver, s.ready_items);
  collect<T2Drink>(driver, s.ready_items);
  collect<T2IceCream>(driver, s.ready_items);
  return s;
}

World2View World2View::look(World2Stations& stations) {
  World2View view;
  look_at_customers(stations, view);
  look_at_pizzas(stations, view);
  look_at_pizza_line(stations, view);
  look_at_donuts(stations, view);
  look_at_counter(stations, view);
  return view;
}

}  // namespace game::sim
