/*
 * Turns the stored stations into a snapshot of what can be seen and used at this moment. look()
 * first refreshes the skewer list, because look_at_skewers() reads it, and then lets each step
 * fill its own part of a fresh view. Cooked skewers come from two steps, first those on stoves and
 * then those on burners. The view holds plain pointers taken from checked references, so it should
 * be used at once and not kept.
 */
#include "sim/world1_view.h"

#include <algorithm>

#include "customers/customer.h"
#include "kitchen/bin.h"
#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen_world1/bread.h"
#include "kitchen_world1/bread_btn.h"
#include "kitchen_world1/bread_maker.h"
#include "kitchen_world1/coffee.h"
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
#include "level/tutorial.h"
#include "platform/box_area.h"
#include "platform/image.h"

namespace game::sim {

namespace {

float countdown_fill(const Stove& stove) { return sim::countdown_fill(stove.timer_obj); }

// Whatever is not the BBQ class counts as kebab, here and in the two functions below, so a third
// class would silently join the kebab line.
Line line_of_stove(const Stove& stove) { return dynamic_cast<const Stove2*>(&stove) ? Line::Bbq : Line::Kebab; }
Line line_of_skewer(const CookingItem& item) { return dynamic_cast<const Kebab2*>(&item) ? Line::Bbq : Line::Kebab; }
Line line_of_plate(const World1Plate& plate) {
  return dynamic_cast<const PlateBBQ*>(&plate) ? Line::Bbq : Line::Kebab;
}

void look_at_stoves(const World1Stations& stations, World1View& view) {
  for (const auto& ref : stations.stoves) {
    Stove* stove = ref.get();
    if (!stove || !visible(*stove) || stove->is_locked) continue;
    const Line line = line_of_stove(*stove);
    CookingItem* item = stove->ItemOnStove ? stove->ItemOnStove->GetComponent<CookingItem>() : nullptr;
    // The stove and the item must name each other. A busy stove whose item points elsewhere counts
    // neither as free nor as cooking.
    const bool holds = stove->is_busy && item && item->StoveType.get() == stove;
    if (!holds) {
      if (!stove->is_busy) ++view.free_stoves[static_cast<int>(line)];
      continue;
    }
    // Burnt is tested first, so an item flagged both burnt and cooked is not offered for plating.
    if (item->isBurned) view.burnt.push_back(item);
    else if (item->isCooked) view.cooked.push_back({item, line, stove, countdown_fill(*stove)});
    else ++view.cooking[static_cast<int>(line)];
  }
}

void look_at_skewers(const World1Stations& stations, World1View& view) {
  for (const auto& ref : stations.sources) {
    CookingItem* source = ref.get();
    // There is one slot per line: a later touchable source replaces an earlier one, and the slot
    // stays null when there is none.
    if (source && touchable(*source)) view.source[static_cast<int>(line_of_skewer(*source))] = source;
  }
  for (const auto& ref : stations.skewers) {
    CookingItem* item = ref.get();
    // Requiring an empty StoveType keeps a skewer that look_at_stoves() has already listed from
    // appearing twice.
    const bool on_burner = item && visible(*item) && item->BurnerType && !item->StoveType && item->drag_able;
    if (on_burner && !item->isBurned) view.cooked.push_back({item, line_of_skewer(*item), nullptr, 0});
  }
}

void look_at_plates(const World1Stations& stations, World1View& view) {
  for (const auto& ref : stations.plates) {
    World1Plate* plate = ref.get();
    if (!plate || !visible(*plate) || plate->is_locked) continue;
    // The components go into a set, so their order and any repeats are lost.
    SeenPlate seen{plate, line_of_plate(*plate), {plate->items_list.begin(), plate->items_list.end()},
                   plate->main_placed(), plate->drag_able && !plate->ID.empty(), plate->ID};
    view.plates.push_back(std::move(seen));
  }
}

void look_at_counter(const World1Stations& stations, World1View& view) {
  for (const auto& ref : stations.sides)
    if (AddOn* side = ref.get(); side && !side->is_locked && touchable(*side)) view.side_sources.push_back(side);
  for (const auto& ref : stations.burners)
    if (Burner* b = ref.get(); b && visible(*b) && !b->is_locked && b->is_free) view.free_burners.push_back(b);
  for (const auto& ref : stations.ready_items)
    if (ReadyToServeItem* item = ref.get(); item && visible(*item) && item->drag_able && !item->ID.empty())
      view.ready_items.push_back(item);
  if (BreadBtn* button = stations.oven_button.get(); button && visible(*button)) view.oven_button = &button->gameObject();
  for (const auto& ref : stations.ovens)
    if (BreadMaker* oven = ref.get(); oven && !oven->is_locked && oven->oven_light && oven->oven_light->activeInHierarchy())
      view.oven_baking = true;
  if (Bin* bin = stations.bin.get(); bin && visible(*bin)) view.bin = bin;
}

void look_at_hint(World1View& view) {
  Tutorial* tutorial = Tutorial::instance;
  if (!tutorial) return;
  view.hint = tutorial->current_hint();
  // Without a pointer object the hint text is still set, while hint_at stays at the origin.
  if (tutorial->pointer) view.hint_at = tutorial->pointer->transform().position();
}

}  // namespace

// The first component that names a line decides, and the main component plays no part: {"kebab",
// "plate2"} skips "kebab" and gives Bbq. Coffee, Bread and None lie outside the per-line arrays,
// which have two entries, so check the result before using it as an index.
Line line_of_dish(const std::vector<std::string>& components) {
  for (const auto& c : components) {
    if (c == "plate") return Line::Kebab;
    if (c == "plate2") return Line::Bbq;
    if (c == "coffee") return Line::Coffee;
    if (c == "bread") return Line::Bread;
  }
  return Line::None;
}

// Any line other than Bbq yields "kebab", so pass a plated line.
const char* main_component(Line line) { return line == Line::Bbq ? "bbq" : "kebab"; }

std::string side_component(const AddOn& side) {
  if (dynamic_cast<const Salad1*>(&side)) return "salad1";
  if (dynamic_cast<const Sause1*>(&side)) return "sause1";
  if (dynamic_cast<const Salad2*>(&side)) return "salad2";
  if (dynamic_cast<const Sause2*>(&side)) return "sause2";
  return {};
}

World1View World1View::look(World1Stations& stations) {
  World1View view;
  stations.track_skewers();
  view.customers = waiting_customers(stations.customers);
  look_at_stoves(stations, view);
  look_at_skewers(stations, view);
  look_at_plates(stations, view);
  look_at_counter(stations, view);
  look_at_hint(view);
  return view;
}

}  // namespace game::sim
