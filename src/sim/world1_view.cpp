#include "sim/world1_view.h"

#include <algorithm>

#include "customers/customer.h"
#include "kitchen/bin.h"
#include "kitchen/bread.h"
#include "kitchen/bread_btn.h"
#include "kitchen/bread_maker.h"
#include "kitchen/burner.h"
#include "kitchen/coffee.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kebab1.h"
#include "kitchen/kebab2.h"
#include "kitchen/plate_bbq.h"
#include "kitchen/plate_kabab.h"
#include "kitchen/salad1.h"
#include "kitchen/salad2.h"
#include "kitchen/sause1.h"
#include "kitchen/sause2.h"
#include "kitchen/stove1.h"
#include "kitchen/stove2.h"
#include "level/tutorial.h"
#include "platform/box_area.h"
#include "platform/image.h"

namespace game::sim {

namespace {

bool visible(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }

bool touchable(const engine::Component& c) {
  const auto* area = c.gameObject().GetComponent<engine::BoxArea>();
  return visible(c) && area && area->enabled;
}

float countdown_fill(const Stove& stove) {
  if (!stove.timer_obj) return 0;
  const auto* image = stove.timer_obj->GetComponent<engine::Image>();
  return image ? image->fillAmount : 0;
}

void look_at_customers(Driver& driver, World1View& view) {
  for (Customer* c : driver.find_objects<Customer>()) {
    if (!visible(*c) || !c->waiting()) continue;
    SeenCustomer seen{c, c->bar_height(), {}};
    for (const auto& id : c->order_ids)
      if (id != Customer::kServed) seen.open_orders.push_back(id);
    if (!seen.open_orders.empty()) view.customers.push_back(std::move(seen));
  }
  std::stable_sort(view.customers.begin(), view.customers.end(),
                   [](const SeenCustomer& a, const SeenCustomer& b) { return a.patience < b.patience; });
}

template <class StoveClass>
void look_at_stoves(Driver& driver, World1View& view, Line line) {
  for (StoveClass* stove : driver.find_objects<StoveClass>()) {
    if (!visible(*stove) || stove->is_locked) continue;
    CookingItem* item = stove->ItemOnStove ? stove->ItemOnStove->template GetComponent<CookingItem>() : nullptr;
    const bool holds = stove->is_busy && item && item->StoveType.get() == stove;
    if (!holds) {
      if (!stove->is_busy) ++view.free_stoves[static_cast<int>(line)];
      continue;
    }
    if (item->isBurned) view.burnt.push_back(item);
    else if (item->isCooked) view.cooked.push_back({item, line, stove, countdown_fill(*stove)});
    else ++view.cooking[static_cast<int>(line)];
  }
}

template <class KebabClass>
void look_at_skewers(Driver& driver, World1View& view, Line line) {
  for (KebabClass* item : driver.find_objects<KebabClass>()) {
    if (!visible(*item)) continue;
    const bool source = item->tapp_able && !item->drag_able && !item->StoveType && !item->BurnerType;
    if (source && touchable(*item)) view.source[static_cast<int>(line)] = item;
    const bool on_burner = item->BurnerType && !item->StoveType && item->drag_able;
    if (on_burner && !item->isBurned) view.cooked.push_back({item, line, nullptr, 0});
  }
}

template <class PlateClass>
void look_at_plates(Driver& driver, World1View& view, Line line) {
  for (PlateClass* plate : driver.find_objects<PlateClass>()) {
    if (!visible(*plate) || plate->is_locked) continue;
    SeenPlate seen{plate, line, {plate->items_list.begin(), plate->items_list.end()}, plate->main_placed(), false,
                   plate->ID};
    seen.ready = plate->drag_able && !plate->ID.empty();
    view.plates.push_back(std::move(seen));
  }
}

template <class SideClass>
void look_at_side(Driver& driver, World1View& view) {
  for (SideClass* side : driver.find_objects<SideClass>())
    if (!side->is_locked && touchable(*side)) view.side_sources.push_back(side);
}

template <class ItemClass>
void look_at_ready(Driver& driver, World1View& view) {
  for (ItemClass* item : driver.find_objects<ItemClass>())
    if (visible(*item) && item->drag_able && !item->ID.empty()) view.ready_items.push_back(item);
}

void look_at_oven(Driver& driver, World1View& view) {
  if (BreadBtn* button = driver.find_object<BreadBtn>(); button && visible(*button))
    view.oven_button = &button->gameObject();
  for (BreadMaker* oven : driver.find_objects<BreadMaker>())
    if (!oven->is_locked && oven->oven_light && oven->oven_light->activeInHierarchy()) view.oven_baking = true;
}

void look_at_hint(World1View& view) {
  Tutorial* tutorial = Tutorial::instance;
  if (!tutorial) return;
  view.hint = tutorial->current_hint();
  if (tutorial->pointer) view.hint_at = tutorial->pointer->transform().position();
}

}  // namespace

Line line_of_dish(const std::vector<std::string>& components) {
  for (const auto& c : components) {
    if (c == "plate") return Line::Kebab;
    if (c == "plate2") return Line::Bbq;
    if (c == "coffee") return Line::Coffee;
    if (c == "bread") return Line::Bread;
  }
  return Line::None;
}

const char* main_component(Line line) { return line == Line::Bbq ? "bbq" : "kebab"; }

std::string side_component(const AddOn& side) {
  if (dynamic_cast<const Salad1*>(&side)) return "salad1";
  if (dynamic_cast<const Sause1*>(&side)) return "sause1";
  if (dynamic_cast<const Salad2*>(&side)) return "salad2";
  if (dynamic_cast<const Sause2*>(&side)) return "sause2";
  return {};
}

World1View World1View::look(Driver& driver) {
  World1View view;
  look_at_customers(driver, view);
  look_at_stoves<Stove1>(driver, view, Line::Kebab);
  look_at_stoves<Stove2>(driver, view, Line::Bbq);
  look_at_skewers<Kebab1>(driver, view, Line::Kebab);
  look_at_skewers<Kebab2>(driver, view, Line::Bbq);
  look_at_plates<PlateKabab>(driver, view, Line::Kebab);
  look_at_plates<PlateBBQ>(driver, view, Line::Bbq);
  look_at_side<Salad1>(driver, view);
  look_at_side<Sause1>(driver, view);
  look_at_side<Salad2>(driver, view);
  look_at_side<Sause2>(driver, view);
  look_at_ready<Coffee>(driver, view);
  look_at_ready<Bread>(driver, view);
  for (Burner* burner : driver.find_objects<Burner>())
    if (visible(*burner) && !burner->is_locked && burner->is_free) view.free_burners.push_back(burner);
  look_at_oven(driver, view);
  if (Bin* bin = driver.find_object<Bin>(); bin && visible(*bin)) view.bin = bin;
  look_at_hint(view);
  return view;
}

}  // namespace game::sim
