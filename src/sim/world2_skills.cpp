/*
 * Chooses the next drags, taps and presses for the pizza restaurant from a single view of it. Each
 * plan() call builds a new Planner, so claims and needs start afresh and just the stations carry
 * over. The open orders become needs, least patient guest first, and the steps then hand out ready
 * dishes, pizzas, ovens and places in that order. The view does not change while the steps run, so
 * whatever depends on the result of a queued action waits for a later plan.
 */
#include "sim/world2_skills.h"

#include <algorithm>
#include <optional>

#include "customers/customer.h"
#include "economy/game_products.h"
#include "kitchen/bin.h"
#include "kitchen/cooking_item.h"
#include "kitchen/order_serving.h"
#include "kitchen_world2/t2_adds_on.h"
#include "kitchen_world2/t2_donut.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "kitchen_world2/t2_place_holder.h"
#include "kitchen_world2/t2_plate_donut.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "sim/skill_steps.h"
#include "state/preferences.h"

namespace game::sim {

namespace {

// A burn countdown this far along means the pizza is about to burn.
constexpr float kNearlyBurnt = 0.55f;

// Other is an order with no pizza, donut or soup part. serve() can still hand it over when an item
// with its ID is ready, but no step here prepares it.
enum class Dish { Pizza, Donut, Soup, Other };

using Kind = T2AddsOn::Kind;

// One open dish of one guest, so two guests ordering the same dish make two needs. The who pointer
// refers into the view's customers and must not outlive the view. A pizza need that is not covered
// and has pizza at -1 still lacks a base.
struct Need {
  const SeenGuest* who;
  std::string id;
  std::set<std::string> parts;
  Dish dish = Dish::Other;
  Shape shape = Shape::Round;
  int pizza = -1;         // index into the view's pizzas
  bool covered = false;   // something ready or baking will serve it
};

// A component without a topping row gives nothing, which lets add_toppings() pass over parts that
// are not toppings.
std::optional<Kind> topping_kind(const std::string& component) {
  if (const world2::ToppingRow* row = world2::topping_of_component(component)) return row->kind;
  return std::nullopt;
}

// The enum values double as array positions, and the view fills its arrays with the same cast, so
// both sides must keep to it.
std::size_t index(Shape shape) { return static_cast<std::size_t>(shape); }
std::size_t index(Kind kind) { return static_cast<std::size_t>(kind); }
const char* shape_name(Shape shape) { return shape == Shape::Rect ? "rect" : "round"; }

class Planner : PlannerBase<World2View> {
 public:
  using PlannerBase::PlannerBase;

  // Earlier claims bind later steps. serve() takes ordered pizzas before keep_baked_pizzas() could
  // move them away, and assign_pizzas() must come before baking, starting bases and adding
  // toppings, which all read its choices. clear_blocked_places() relies on the same claims to tell
  // which pizzas are unwanted.
  void run() {
    gather_needs();
    serve();
    throw_away_burnt();
    assign_pizzas();
    bake_finished_pizzas();
    keep_baked_pizzas();
    plate_cooked_donuts();
    // A base and its oven time take longest: bases are started before toppings go on.
    start_bases();
    add_toppings();
    fry_donuts();
    make_soup();
    clear_blocked_places();
  }

 private:
  void gather_needs();
  void serve();
  void throw_away_burnt();
  void assign_pizzas();
  void bake_finished_pizzas();
  void keep_baked_pizzas();
  void plate_cooked_donuts();
  void start_bases();
  void add_toppings();
  void fry_donuts();
  void make_soup();
  void clear_blocked_places();
  void add_topping(const SeenPizza& pizza, Kind kind, const std::string& why);
  int open_pizza_needs(Shape shape) const;

  std::vector<Need> needs_;
  // One flag per entry of view_.pizzas, set once a pizza is served or assigned to a need. Those
  // left unset are spares that may be kept, topped with cheese or binned.
  std::vector<bool> pizza_used_;
};

void Planner::gather_needs() {
  // Sized before the early return below, because later steps index it even when there are no
  // products and so no needs.
  pizza_used_.assign(view_.pizzas.size(), false);
  const GameProducts* products = GameProducts::instance;
  if (!products) return;
  for (const SeenGuest& guest : view_.customers) {
    for (const std::string& id : guest.open_orders) {
      const auto* parts = products->give_order_details(id);
      // An order whose details are not found is left out, so nothing is cooked or served for it.
      if (!parts) continue;
      Need need{&guest, id, {parts->begin(), parts->end()}};
      // Pizza parts are tested before donut and soup, and a rect base wins if both bases are
      // listed.
      if (need.parts.count("round_pizza") || need.parts.count("rect_pizza")) {
        need.dish = Dish::Pizza;
        need.shape = need.parts.count("rect_pizza") ? Shape::Rect : Shape::Round;
      } else if (need.parts.count("donut")) {
        need.dish = Dish::Donut;
      } else if (need.parts.count("soup")) {
        need.dish = Dish::Soup;
      }
      needs_.push_back(std::move(need));
    }
  }
}

// Finished dishes go to whoever ordered them, least patient first.
void Planner::serve() {
  // Each ready item is used once. With two orders for the same dish and one item ready, the less
  // patient guest gets it and the other need stays uncovered, so more can be prepared.
  std::vector<bool> ready_used(view_.ready.size(), false);
  for (Need& need : needs_) {
    if (need.dish == Dish::Pizza) {
      for (std::size_t p = 0; p < view_.pizzas.size(); ++p) {
        const SeenPizza& seen = view_.pizzas[p];
        // The ID must match the order, but it does not matter whether the baked pizza is still in
        // the oven or already on a place.
        if (pizza_used_[p] || seen.state != SeenPizza::State::Baked || seen.pizza->ID != need.id) continue;
        pizza_used_[p] = true;
        need.covered = true;
        out_.push_back(BotAction::drag(seen.pizza->gameObject(), need.who->customer->gameObject(), "serve " + need.id));
        break;
      }
      continue;
    }
    for (std::size_t i = 0; i < view_.ready.size(); ++i) {
      OrderServing* item = view_.ready[i];
      if (ready_used[i] || item->ID != need.id) continue;
      ready_used[i] = true;
      need.covered = true;
      out_.push_back(BotAction::drag(item->gameObject(), need.who->customer->gameObject(), "serve " + need.id));
      break;
    }
  }
}

void Planner::throw_away_burnt() {
  if (!view_.bin) return;
  for (const SeenPizza& seen : view_.pizzas)
    if (seen.state == SeenPizza::State::Burnt)
      out_.push_back(BotAction::drag(seen.pizza->gameObject(), view_.bin->gameObject(), "bin a burnt pizza"));
  for (CookingItem* donut : view_.burnt_donuts)
    out_.push_back(BotAction::drag(donut->gameObject(), view_.bin->gameObject(), "bin a burnt donut"));
}

// Each open pizza gets one already baking for it, or the fullest raw one that can become it.
void Planner::assign_pizzas() {
  for (Need& need : needs_) {
    if (need.dish != Dish::Pizza || need.covered) continue;
    for (std::size_t p = 0; p < view_.pizzas.size(); ++p) {
      const SeenPizza& seen = view_.pizzas[p];
      // A baking pizza must match the order exactly. A raw one, in the loop below, may still lack
      // toppings.
      if (pizza_used_[p] || seen.state != SeenPizza::State::Baking || seen.items != need.parts) continue;
      pizza_used_[p] = true;
      need.covered = true;
      break;
    }
  }
  for (Need& need : needs_) {
    if (need.dish != Dish::Pizza || need.covered) continue;
    int best = -1;
    for (std::size_t p = 0; p < view_.pizzas.size(); ++p) {
      const SeenPizza& seen = view_.pizzas[p];
      if (pizza_used_[p] || seen.state != SeenPizza::State::Raw || seen.in_oven || seen.shape != need.shape) continue;
      // A raw pizza with a part the order lacks is refused. For {round_pizza, cheese, olives},
      // both {round_pizza} and {round_pizza, cheese} fit, and the second wins with 2 items against
      // 1. On a tie the earlier pizza stays chosen.
      if (!is_subset(seen.items, need.parts)) continue;
      if (best < 0 || seen.items.size() > view_.pizzas[static_cast<std::size_t>(best)].items.size()) best = static_cast<int>(p);
    }
    if (best < 0) continue;
    pizza_used_[static_cast<std::size_t>(best)] = true;
    need.pizza = best;
  }
}

void Planner::bake_finished_pizzas() {
  // Moves on with each pizza queued, so no two go to the same oven. With two finished pizzas and
  // one free oven, the less patient guest's pizza goes in.
  std::size_t oven = 0;
  for (const Need& need : needs_) {
    if (need.pizza < 0 || oven >= view_.free_ovens.size()) continue;
    const SeenPizza& seen = view_.pizzas[static_cast<std::size_t>(need.pizza)];
    // The view's items are compared, so a pizza whose last topping is queued in this plan is baked
    // in a later one.
    if (seen.items != need.parts || !seen.pizza->drag_able) continue;
    out_.push_back(BotAction::drag(seen.pizza->gameObject(), view_.free_ovens[oven++]->gameObject(), "bake " + need.id));
  }
}

// A baked pizza nobody is waiting for moves to a free place, where it never burns (at once
// when planning ahead, which also frees the oven; otherwise when it is about to burn).
void Planner::keep_baked_pizzas() {
  // One counter per shape, since round and rect pizzas draw on separate lists of free places.
  std::array<std::size_t, kShapes> place{};
  for (std::size_t p = 0; p < view_.pizzas.size(); ++p) {
    const SeenPizza& seen = view_.pizzas[p];
    if (pizza_used_[p] || seen.state != SeenPizza::State::Baked || !seen.in_oven) continue;
    // Without planning ahead, a fill of 0.5 leaves the pizza in the oven and 0.6 moves it.
    if (!plans_ahead_ && seen.burn_fill < kNearlyBurnt) continue;
    auto& free = view_.free_places[index(seen.shape)];
    std::size_t& next = place[index(seen.shape)];
    // With no free place left for its shape, the pizza stays where it is.
    if (next >= free.size()) continue;
    out_.push_back(BotAction::drag(seen.pizza->gameObject(), free[next++]->gameObject(), "keep a pizza"));
  }
}

void Planner::plate_cooked_donuts() {
  std::size_t plate = 0;
  for (CookingItem* donut : view_.cooked_donuts) {
    // Donuts beyond the number of empty plates stay in their fryers.
    if (plate >= view_.empty_donut_plates.size()) break;
    out_.push_back(BotAction::drag(donut->gameObject(), view_.empty_donut_plates[plate++]->gameObject(), "plate a donut"));
  }
}

// Counts pizza orders with nothing ready, baking or raw assigned to them, so the answer is
// meaningful after assign_pizzas().
int Planner::open_pizza_needs(Shape shape) const {
  return static_cast<int>(std::count_if(needs_.begin(), needs_.end(), [shape](const Need& n) {
    return n.dish == Dish::Pizza && n.shape == shape && !n.covered && n.pizza < 0;
  }));
}

void Planner::start_bases() {
  for (const Shape shape : {Shape::Round, Shape::Rect}) {
    T2PizzaPlate* source = view_.base_source[index(shape)];
    // A new base needs a free place of its shape. At most one base per shape is started in a plan:
    // three round orders without a pizza still give one tap, and later plans start the others.
    if (!source || view_.free_places[index(shape)].empty()) continue;
    bool wanted = open_pizza_needs(shape) > 0;
    // A baked spare does not count as a spare base; an unclaimed raw pizza of the shape does.
    if (plans_ahead_ && !wanted) {
      // Keep one spare base of each shape while none waits unused.
      wanted = true;
      for (std::size_t p = 0; p < view_.pizzas.size(); ++p)
        if (!pizza_used_[p] && view_.pizzas[p].shape == shape && view_.pizzas[p].state == SeenPizza::State::Raw)
          wanted = false;
    }
    if (wanted) out_.push_back(BotAction::tap(source->gameObject(), std::string("start a ") + shape_name(shape) + " pizza"));
  }
}

void Planner::add_topping(const SeenPizza& pizza, Kind kind, const std::string& why) {
  // The slot is null when the topping is locked or cannot be touched, and then nothing is queued.
  T2AddsOn* source = view_.topping[index(kind)];
  if (source) out_.push_back(BotAction::drag(source->gameObject(), pizza.pizza->gameObject(), why));
}

void Planner::add_toppings() {
  for (const Need& need : needs_) {
    if (need.pizza < 0) continue;
    const SeenPizza& seen = view_.pizzas[static_cast<std::size_t>(need.pizza)];
    // Cheese first: it makes the pizza movable.
    std::vector<Kind> missing;
    for (const std::string& part : need.parts) {
      if (seen.items.count(part)) continue;
      if (auto kind = topping_kind(part)) missing.push_back(*kind);
    }
    // The parts come from a set and so in alphabetical order: capsicum, cheese, olives becomes
    // cheese, capsicum, olives. The stable sort keeps the rest in their order.
    std::stable_sort(missing.begin(), missing.end(), [](Kind a, Kind b) { return a == Kind::Cheese && b != Kind::Cheese; });
    for (const Kind kind : missing) add_topping(seen, kind, "top " + need.id);
  }
  if (!plans_ahead_) return;
  for (std::size_t p = 0; p < view_.pizzas.size(); ++p) {
    const SeenPizza& seen = view_.pizzas[p];
    // Claimed pizzas are left out because the loop above has already queued their missing
    // toppings. A spare gets cheese and nothing else, so it still fits many orders.
    if (!pizza_used_[p] && seen.state == SeenPizza::State::Raw && !seen.pizza->has_topping(Kind::Cheese))
      add_topping(seen, Kind::Cheese, "cheese a spare base");
  }
}

// As many donuts as open orders still lack one (or, planning ahead, as empty plates wait),
// within the plates there are.
void Planner::fry_donuts() {
  if (!view_.donut_source || view_.free_fryers == 0) return;
  int wanted = static_cast<int>(std::count_if(needs_.begin(), needs_.end(),
                                              [](const Need& n) { return n.dish == Dish::Donut && !n.covered; }));
  const int room = static_cast<int>(view_.empty_donut_plates.size());
  // Planning ahead, the empty plates set the target and the orders no longer matter.
  if (plans_ahead_) wanted = room;
  const int on_the_way = view_.donuts_frying + static_cast<int>(view_.cooked_donuts.size());
  // Donuts frying or waiting in a fryer count towards the target. With three orders, two empty
  // plates and one donut frying, min(3, 2) = 2 exceeds 1 and one more is started; with two on the
  // way nothing happens. One tap is queued per plan.
  if (std::min(wanted, room) > on_the_way) out_.push_back(BotAction::tap(view_.donut_source->gameObject(), "fry a donut"));
}

void Planner::make_soup() {
  if (!view_.soup_button) return;
  const bool full = std::any_of(view_.ready.begin(), view_.ready.end(),
                                [](const OrderServing* item) { return item->ID == "T2_E1"; });
  const bool wanted = std::any_of(needs_.begin(), needs_.end(), [](const Need& n) { return n.dish == Dish::Soup && !n.covered; });
  // An uncovered soup order asks for the button in any case. Stocking up without an order stops as
  // soon as one ready item has the ID above.
  if (wanted || (plans_ahead_ && !full)) out_.push_back(BotAction::press(*view_.soup_button, "make soup"));
}

// A pizza nobody can use holds a place once a pizza of its shape has no place: it goes to
// the bin (with cheese first, when it cannot be moved yet).
void Planner::clear_blocked_places() {
  if (!view_.bin) return;
  for (const Shape shape : {Shape::Round, Shape::Rect}) {
    // Acts when an order of this shape has no pizza assigned and there is no free place to start
    // one.
    if (open_pizza_needs(shape) == 0 || !view_.free_places[index(shape)].empty()) continue;
    for (std::size_t p = 0; p < view_.pizzas.size(); ++p) {
      const SeenPizza& seen = view_.pizzas[p];
      // Pizzas claimed for an order or still in an oven are left alone.
      if (pizza_used_[p] || seen.shape != shape || seen.in_oven) continue;
      if (seen.pizza->drag_able) {
        out_.push_back(BotAction::drag(seen.pizza->gameObject(), view_.bin->gameObject(), "bin an unwanted pizza"));
      } else {
        add_topping(seen, Kind::Cheese, "cheese an unwanted pizza");
      }
      // One pizza per shape is enough for a plan, as a single freed place lets a later plan start
      // the missing base.
      break;
    }
  }
}

}  // namespace

void World2Skills::plan(Driver& driver, std::vector<BotAction>& actions) {
  // The scene is searched again when the stored stations no longer belong to it; otherwise they
  // are reused.
  if (!stations_.current()) stations_ = World2Stations::find(driver);
  Planner(World2View::look(stations_), plans_ahead_, actions).run();
}

// Stations (more, faster) and ingredients (dearer) alike, by the components they serve.
std::span<const CardBenefit> world2_card_benefits() {
  // Static storage is needed because the returned span points into this table. A component may
  // appear in several rows: "round_pizza" is helped by two cards.
  static constexpr CardBenefit kBenefits[] = {
    {&Preferences::t2_furncae_update, {"round_pizza", "rect_pizza"}},
    {&Preferences::t2_round_pizza_update, {"round_pizza"}},
    {&Preferences::t2_rect_pizza_update, {"rect_pizza"}},
    {&Preferences::t2_barrels_update, {"drink"}},
    {&Preferences::t2_donut_fryer_update, {"donut"}},
    {&Preferences::t2_soop_space_update, {"soup"}},
    {&Preferences::t2_cheese_update, {"cheese", "cheese_rect"}},
    {&Preferences::t2_ketchup_update, {"ketchup", "ketchup_rect"}},
    {&Preferences::t2_mushroom_update, {"mushroom"}},
    {&Preferences::t2_olives_update, {"olives"}},
    {&Preferences::t2_capsicum_update, {"capsicum"}},
    {&Preferences::t2_sausage_update, {"sausage"}},
    {&Preferences::t2_drink_update, {"drink"}},
    {&Preferences::t2_donut_update, {"donut"}},
    {&Preferences::t2_soop_update, {"soup"}},
    {&Preferences::t2_sweet_update, {"sweet"}},
  };
  return kBenefits;
}

}  // namespace game::sim
