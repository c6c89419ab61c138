/*
 * Reads the live game objects into what a planner can see: yes-or-no tests on one component, a
 * timer's fill, and a sorted list of waiting customers. Nothing is kept between calls, and a
 * missing component reads as false or 0.
 */
#include "sim/seen_customers.h"

#include <algorithm>

#include "customers/customer.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"

namespace game::sim {

bool visible(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }

bool touchable(const engine::Component& c) {
  const auto* area = c.gameObject().GetComponent<engine::BoxArea>();
  return visible(c) && area && area->enabled;
}

bool pressable(const engine::Component& c) {
  const auto* button = c.GetComponent<engine::Button>();
  return visible(c) && button && button->interactable;
}

float countdown_fill(const engine::Ref<engine::GameObject>& timer) {
  const auto* image = timer ? timer->GetComponent<engine::Image>() : nullptr;
  return image ? image->fillAmount : 0;
}

std::vector<SeenCustomer> waiting_customers(const std::vector<engine::Ref<Customer>>& figures) {
  std::vector<SeenCustomer> seen;
  for (const auto& ref : figures) {
    Customer* c = ref.get();
    if (!c || !c->gameObject().activeInHierarchy() || !c->waiting()) continue;
    SeenCustomer one{c, c->bar_height(), {}};
    // Each id is tested alone, so a customer with two equal orders, one of them served, still
    // keeps the other.
    for (const auto& id : c->order_ids)
      if (id != Customer::kServed) one.open_orders.push_back(id);
    if (!one.open_orders.empty()) seen.push_back(std::move(one));
  }
  // Equal patience keeps the order of `figures`, so the same scene gives the same list every time.
  std::stable_sort(seen.begin(), seen.end(),
                   [](const SeenCustomer& a, const SeenCustomer& b) { return a.patience < b.patience; });
  return seen;
}

}  // namespace game::sim
