#include "sim/world3_skills.h"

#include <algorithm>

#include "customers/customer.h"
#include "economy/game_products.h"
#include "kitchen/bin.h"
#include "kitchen/cooking_item.h"
#include "kitchen_world3/t3_plate.h"
#include "kitchen_world3/t3_serving_item.h"
#include "kitchen_world3/t3_topping.h"

namespace game::sim {

namespace {

// A burn countdown this far along means the food is about to burn.
constexpr float kNearlyBurnt = 0.55f;

struct Need {
  const SeenCustomer* who;
  std::string id;
  std::set<std::string> parts;
  Dish dish;
  int plate = -1;  // index into the view's plates
  bool served_from_stock = false;
};

bool is_subset(const std::set<std::string>& small, const std::set<std::string>& big) {
  return std::includes(big.begin(), big.end(), small.begin(), small.end());
}

bool plated(Dish dish) { return static_cast<int>(dish) < kPlatedDishes; }
bool cooked_on_stove(Dish dish) { return static_cast<int>(dish) < kCookedDishes; }

class Planner {
 public:
  Planner(World3View view, bool plans_ahead, std::vector<BotAction>& out)
      : view_(std::move(view)), plans_ahead_(plans_ahead), out_(out) {}

  void run() {
    gather_needs();
    serve_finished_plates();
    serve_ready_items();
    assign_plates();
    plate_cooked_food();
    throw_away_burnt();
    // What takes longest starts first: food, pies and batches before sides and toppings.
    cook_more();
    bake_pies();
    make_batch(view_.blender, Dish::Shake, "make shakes");
    make_batch(view_.fridge, Dish::IceCream, "make ice cream");
    toast_more();
    add_toppings();
    rescue_unused_food();
    clear_junk_plates();
  }

 private:
  void gather_needs();
  void serve_finished_plates();
  void serve_ready_items();
  void assign_plates();
  void plate_cooked_food();
  void throw_away_burnt();
  void cook_more();
  void bake_pies();
  void make_batch(const World3Maker& maker, Dish dish, const char* label);
  void toast_more();
  void add_toppings();
  void rescue_unused_food();
  void clear_junk_plates();
  int open_needs(Dish dish) const;

  World3View view_;
  bool plans_ahead_;
  std::vector<BotAction>& out_;
  std::vector<Need> needs_;
  std::vector<bool> plate_taken_;
  std::vector<bool> food_used_;
};

void Planner::gather_needs() {
  const GameProducts* products = GameProducts::instance;
  if (!products) return;
  for (const SeenCustomer& customer : view_.customers) {
    for (const std::string& id : customer.open_orders) {
      const auto* parts = products->give_order_details(id);
      if (!parts) continue;
      const Dish dish = dish_of(*parts);
      if (dish != Dish::None) needs_.push_back({&customer, id, {parts->begin(), parts->end()}, dish});
    }
  }
  plate_taken_.assign(view_.plates.size(), false);
  food_used_.assign(view_.cooked.size(), false);
}

int Planner::open_needs(Dish dish) const {
  return static_cast<int>(std::count_if(needs_.begin(), needs_.end(), [dish](const Need& n) {
    return n.dish == dish && !n.served_from_stock && n.plate < 0;
  }));
}

void Planner::serve_finished_plates() {
  for (Need& need : needs_) {
    if (!plated(need.dish)) continue;
    for (std::size_t p = 0; p < view_.plates.size(); ++p) {
      const World3Plate& plate = view_.plates[p];
      if (plate_taken_[p] || !plate.ready || plate.id != need.id) continue;
      plate_taken_[p] = true;
      need.plate = static_cast<int>(p);
      out_.push_back(BotAction::drag(plate.plate->gameObject(), need.who->customer->gameObject(), "serve " + need.id));
      break;
    }
  }
}

void Planner::serve_ready_items() {
  std::vector<bool> used(view_.ready_items.size(), false);
  for (Need& need : needs_) {
    if (plated(need.dish)) continue;
    for (std::size_t i = 0; i < view_.ready_items.size(); ++i) {
      T3ServingItem* item = view_.ready_items[i];
      if (used[i] || item->ID != need.id) continue;
      used[i] = true;
      need.served_from_stock = true;
      out_.push_back(BotAction::drag(item->gameObject(), need.who->customer->gameObject(), "serve " + need.id));
      break;
    }
  }
}

// Every open dish gets the fullest plate of its line that can still become it.
void Planner::assign_plates() {
  for (Need& need : needs_) {
    if (need.plate >= 0 || !plated(need.dish)) continue;
    int best = -1;
    for (std::size_t p = 0; p < view_.plates.size(); ++p) {
      const World3Plate& plate = view_.plates[p];
      if (plate_taken_[p] || plate.dish != need.dish || !is_subset(plate.items, need.parts)) continue;
      if (best < 0 || plate.items.size() > view_.plates[best].items.size()) best = static_cast<int>(p);
    }
    if (best < 0) continue;
    plate_taken_[best] = true;
    need.plate = best;
  }
}

// The food nearest to burning goes first.
void Planner::plate_cooked_food() {
  for (const Need& need : needs_) {
    if (need.plate < 0 || !cooked_on_stove(need.dish) || view_.plates[need.plate].has_main) continue;
    int pick = -1;
    for (std::size_t f = 0; f < view_.cooked.size(); ++f) {
      const World3Food& food = view_.cooked[f];
      if (food_used_[f] || food.dish != need.dish) continue;
      if (pick < 0 || food.burn_fill > view_.cooked[pick].burn_fill) pick = static_cast<int>(f);
    }
    if (pick < 0) continue;
    food_used_[pick] = true;
    out_.push_back(BotAction::drag(view_.cooked[pick].item->gameObject(), view_.plates[need.plate].plate->gameObject(),
                                   std::string("plate the ") + main_part(need.dish)));
  }
}

void Planner::throw_away_burnt() {
  if (!view_.bin) return;
  for (CookingItem* item : view_.burnt)
    out_.push_back(BotAction::drag(item->gameObject(), view_.bin->gameObject(), "bin burnt food"));
}

// As many eggs or pancakes as open dishes still lack one (or, planning ahead, as there are
// empty plates), within the plates there are.
void Planner::cook_more() {
  for (int line = 0; line < kCookedDishes; ++line) {
    const Dish dish = static_cast<Dish>(line);
    CookingItem* source = view_.source[static_cast<std::size_t>(line)];
    if (!source || view_.free_stoves[static_cast<std::size_t>(line)] == 0) continue;
    int wanted = 0;
    for (const Need& need : needs_)
      if (need.dish == dish && (need.plate < 0 || !view_.plates[need.plate].has_main)) ++wanted;
    int room = 0;
    for (const World3Plate& plate : view_.plates)
      if (plate.dish == dish && !plate.has_main) ++room;
    if (plans_ahead_) wanted = room;
    int on_the_way = view_.cooking[static_cast<std::size_t>(line)];
    for (const World3Food& food : view_.cooked)
      if (food.dish == dish) ++on_the_way;
    if (std::min(wanted, room) > on_the_way)
      out_.push_back(BotAction::tap(source->gameObject(), dish == Dish::Egg ? "fry an egg" : "cook a pancake"));
  }
}

// A bake fills every empty pie plate.
void Planner::bake_pies() {
  if (!view_.oven.button) return;
  const bool empty_plate = std::any_of(view_.plates.begin(), view_.plates.end(),
                                       [](const World3Plate& p) { return p.dish == Dish::Pie && !p.has_main; });
  if (!empty_plate) return;
  const bool wanted = std::any_of(needs_.begin(), needs_.end(), [this](const Need& n) {
    return n.dish == Dish::Pie && (n.plate < 0 || !view_.plates[n.plate].has_main);
  });
  if (wanted || plans_ahead_) out_.push_back(BotAction::press(*view_.oven.button, "bake pies"));
}

void Planner::make_batch(const World3Maker& maker, Dish dish, const char* label) {
  if (!maker.button || maker.busy || maker.empty_spots == 0) return;
  if (open_needs(dish) > 0 || plans_ahead_) out_.push_back(BotAction::press(*maker.button, label));
}

void Planner::toast_more() {
  if (!view_.toaster.button || view_.toaster.busy || view_.toast_slices > 0) return;
  const bool wanted = std::any_of(needs_.begin(), needs_.end(), [this](const Need& n) {
    return n.parts.count("bread") && !(n.plate >= 0 && view_.plates[n.plate].items.count("bread"));
  });
  if (wanted || plans_ahead_) out_.push_back(BotAction::press(*view_.toaster.button, "toast bread"));
}

// Sides and toppings go on once the main item lies on the plate: an egg plate with sides and
// no egg that nobody orders any more could never be moved again.
void Planner::add_toppings() {
  for (const Need& need : needs_) {
    if (need.plate < 0) continue;
    const World3Plate& plate = view_.plates[need.plate];
    if (plate.frozen || !plate.has_main) continue;
    for (T3Topping* topping : view_.toppings) {
      const std::string part = topping_part(*topping);
      if (!need.parts.count(part) || plate.items.count(part)) continue;
      if (part == "bread" && view_.toast_slices == 0) continue;
      out_.push_back(BotAction::drag(topping->gameObject(), plate.plate->gameObject(), "add " + part));
    }
  }
}

// Cooked food nobody waits for goes onto an empty plate of its line: at once when planning
// ahead (which frees the stove), otherwise when it is about to burn.
void Planner::rescue_unused_food() {
  for (std::size_t f = 0; f < view_.cooked.size(); ++f) {
    const World3Food& food = view_.cooked[f];
    if (food_used_[f] || (!plans_ahead_ && food.burn_fill < kNearlyBurnt)) continue;
    for (std::size_t p = 0; p < view_.plates.size(); ++p) {
      const World3Plate& plate = view_.plates[p];
      if (plate_taken_[p] || plate.dish != food.dish || plate.has_main || plate.items.size() > 1) continue;
      plate_taken_[p] = true;
      out_.push_back(BotAction::drag(food.item->gameObject(), plate.plate->gameObject(),
                                     std::string("save the ") + main_part(food.dish)));
      break;
    }
  }
}

// A finished plate nobody can use blocks its line once a dish of that line has no plate.
void Planner::clear_junk_plates() {
  if (!view_.bin) return;
  for (int line = 0; line < kPlatedDishes; ++line) {
    const Dish dish = static_cast<Dish>(line);
    const bool starved =
        std::any_of(needs_.begin(), needs_.end(), [dish](const Need& n) { return n.dish == dish && n.plate < 0; });
    if (!starved) continue;
    for (std::size_t p = 0; p < view_.plates.size(); ++p) {
      const World3Plate& plate = view_.plates[p];
      if (plate_taken_[p] || plate.dish != dish || !plate.ready) continue;
      out_.push_back(BotAction::drag(plate.plate->gameObject(), view_.bin->gameObject(), "bin an unwanted plate"));
      break;
    }
  }
}

}  // namespace

void World3Skills::plan(Driver& driver, std::vector<BotAction>& actions) {
  if (!stations_.current()) stations_ = World3Stations::find(driver);
  Planner(World3View::look(stations_), plans_ahead_, actions).run();
}

}  // namespace game::sim
