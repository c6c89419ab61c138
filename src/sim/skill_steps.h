#pragma once
// What the worlds' planners hold and the steps they take the same way: taking the first fitting
// entry of what is in view, picking the food nearest to burning, binning burnt food.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kitchen/bin.h"
#include "economy/game_products.h"
#include "kitchen/cooking_item.h"
#include "sim/bot_action.h"
#include "sim/seen_customers.h"

namespace game::sim {

// What a world's planner holds while it plans one frame: the kitchen in view, whether the
// player plans ahead, and the actions it adds.
template <class View>
class PlannerBase {
 public:
  PlannerBase(View view, bool plans_ahead, std::vector<BotAction>& out)
      : view_(std::move(view)), plans_ahead_(plans_ahead), out_(out) {}

 protected:
  View view_;
  bool plans_ahead_;
  std::vector<BotAction>& out_;
};

// Whether every element of `small` is in `big`.
inline bool is_subset(const std::set<std::string>& small, const std::set<std::string>& big) {
  return std::includes(big.begin(), big.end(), small.begin(), small.end());
}

// The first entry of `items` that `used` leaves free and `fits` accepts; -1 when there is none.
template <class T, class Fits>
int first_free(const std::vector<T>& items, const std::vector<bool>& used, Fits fits) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!used[i] && fits(items[i])) return static_cast<int>(i);
  return -1;
}

// The same entry, marked used.
template <class T, class Fits>
int take_first(const std::vector<T>& items, std::vector<bool>& used, Fits fits) {
  const int i = first_free(items, used, fits);
  if (i >= 0) used[static_cast<std::size_t>(i)] = true;
  return i;
}

// The entry of `cooked` that `used` leaves free and `fits` accepts whose burn countdown has run
// furthest (the first of equals); -1 when there is none.
template <class Food, class Fits>
int nearest_to_burning(const std::vector<Food>& cooked, const std::vector<bool>& used, Fits fits) {
  int pick = -1;
  for (std::size_t i = 0; i < cooked.size(); ++i) {
    if (used[i] || !fits(cooked[i])) continue;
    if (pick < 0 || cooked[i].burn_fill > cooked[static_cast<std::size_t>(pick)].burn_fill) pick = static_cast<int>(i);
  }
  return pick;
}

// The plate that `taken` leaves free and `fits` accepts holding the most items (the first of
// equals); -1 when there is none.
template <class Plate, class Fits>
int fullest_plate(const std::vector<Plate>& plates, const std::vector<bool>& taken, Fits fits) {
  int best = -1;
  for (std::size_t p = 0; p < plates.size(); ++p) {
    if (taken[p] || !fits(plates[p])) continue;
    if (best < 0 || plates[p].items.size() > plates[static_cast<std::size_t>(best)].items.size())
      best = static_cast<int>(p);
  }
  return best;
}

// A dish a customer in view waits for: who, the order id, its components and the kind of dish
// (the world's line), and what the planner has found for it.
template <class Kind>
struct OrderNeed {
  const SeenCustomer* who;  // nullptr for a dish only a lesson asks for
  std::string id;
  std::set<std::string> parts;
  Kind kind;
  int plate = -1;  // index into the view's plates
  bool served_from_stock = false;
};

// The open orders of the customers in view whose dish `kind_of` gives a kind other than
// `none`, in the order they are seen; false when there is no product table to read them by.
template <class Kind, class KindOf>
bool gather_orders(const std::vector<SeenCustomer>& customers, KindOf kind_of, Kind none,
                   std::vector<OrderNeed<Kind>>& needs) {
  const GameProducts* products = GameProducts::instance;
  if (!products) return false;
  for (const SeenCustomer& customer : customers) {
    for (const std::string& id : customer.open_orders) {
      const auto* parts = products->give_order_details(id);
      if (!parts) continue;
      const Kind kind = kind_of(*parts);
      if (kind != none) needs.push_back({&customer, id, {parts->begin(), parts->end()}, kind});
    }
  }
  return true;
}

// The planner of a kitchen whose main dishes are built on plates while its other dishes stand
// ready to hand out: the dishes wanted, the plates given to them, and the steps such kitchens
// take alike. `IsPlated` tells a plated kind, `PlateKind` is
// the member of a seen plate that names its kind.
template <class View, class Kind, bool (*IsPlated)(Kind), auto PlateKind>
class PlatedPlanner : public PlannerBase<View> {
 public:
  using PlannerBase<View>::PlannerBase;

 protected:
  using Need = OrderNeed<Kind>;
  using SeenPlate = typename decltype(View::plates)::value_type;

  // Finished plates and ready items go to the customers waiting for them; then every open
  // plated dish gets the fullest plate of its kind that can still become it.
  void serve_ready_and_assign_plates() {
    serve_finished_plates();
    serve_ready_items();
    assign_plates();
  }

  std::vector<Need> needs_;
  std::vector<bool> plate_taken_;

 private:
  void serve_finished_plates() {
    const auto& plates = this->view_.plates;
    for (Need& need : needs_) {
      if (!IsPlated(need.kind)) continue;
      const int p = take_first(plates, plate_taken_,
                               [&need](const SeenPlate& plate) { return plate.ready && plate.id == need.id; });
      if (p < 0) continue;
      need.plate = p;
      if (need.who)
        this->out_.push_back(BotAction::drag(plates[static_cast<std::size_t>(p)].plate->gameObject(),
                                             need.who->customer->gameObject(), "serve " + need.id));
    }
  }

  void serve_ready_items() {
    const auto& items = this->view_.ready_items;
    std::vector<bool> used(items.size(), false);
    for (Need& need : needs_) {
      if (IsPlated(need.kind)) continue;
      const int i = take_first(items, used, [&need](const auto* item) { return item->ID == need.id; });
      if (i < 0) continue;
      need.served_from_stock = true;
      if (need.who)
        this->out_.push_back(BotAction::drag(items[static_cast<std::size_t>(i)]->gameObject(),
                                             need.who->customer->gameObject(), "serve " + need.id));
    }
  }

  void assign_plates() {
    for (Need& need : needs_) {
      if (need.plate >= 0 || !IsPlated(need.kind)) continue;
      const int best = fullest_plate(this->view_.plates, plate_taken_, [&need](const SeenPlate& plate) {
        return plate.*PlateKind == need.kind && is_subset(plate.items, need.parts);
      });
      if (best < 0) continue;
      plate_taken_[static_cast<std::size_t>(best)] = true;
      need.plate = best;
    }
  }
};

// Every burnt item dragged to the bin.
inline void bin_burnt(const Bin* bin, const std::vector<CookingItem*>& burnt, std::vector<BotAction>& out) {
  if (!bin) return;
  for (CookingItem* item : burnt) out.push_back(BotAction::drag(item->gameObject(), bin->gameObject(), "bin burnt food"));
}

}  // namespace game::sim
