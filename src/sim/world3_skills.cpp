/*
 * Turns one snapshot of the breakfast kitchen into a list of actions for the bot.
 * World3Skills::plan looks up the stations again when the cached ones are out of date, takes a
 * World3View and hands it to a Planner that lives for that one call. The planner's steps share the
 * needs, the flags for plates and food, and the output list, so their order matters. The steps
 * written here leave the snapshot as it is, so a drag queued early does not show up as done to a
 * later step; its follow-up waits for the next plan.
 */
#include "sim/world3_skills.h"

#include <algorithm>

#include "customers/customer.h"
#include "economy/game_products.h"
#include "kitchen/bin.h"
#include "kitchen/cooking_item.h"
#include "kitchen_world3/t3_plate.h"
#include "kitchen_world3/t3_serving_item.h"
#include "kitchen_world3/t3_topping.h"
#include "sim/skill_steps.h"
#include "state/preferences.h"

namespace game::sim {

namespace {

// A burn countdown this far along means the food is about to burn.
constexpr float kNearlyBurnt = 0.55f;

// Relies on the numbering of Dish: Pie (2) passes, while Shake (3), IceCream (4) and None (5) do
// not.
bool plated(Dish dish) { return static_cast<int>(dish) < kPlatedDishes; }
// Egg (0) and Cake (1) pass; Pie (2) is plated too but comes out of the oven, so plate_cooked_food
// skips it.
bool cooked_on_stove(Dish dish) { return static_cast<int>(dish) < kCookedDishes; }

class Planner : PlatedPlanner<World3View, Dish, &plated, &World3Plate::dish> {
 public:
  using PlatedPlanner::PlatedPlanner;

  // gather_needs comes first because the other steps read needs_ and the flags it sizes. Plates
  // must be assigned before food is dragged to them, and plate_cooked_food must mark its food as
  // used before rescue_unused_food looks for leftovers.
  void run() {
    gather_needs();
    serve_ready_and_assign_plates();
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

  // Runs parallel to view_.cooked: true once a piece of food is promised to an order, so that it
  // is not dragged twice in one plan.
  std::vector<bool> food_used_;
};

// The flags share their indices with view_.plates and view_.cooked, so they are sized from the
// same snapshot the later steps index.
void Planner::gather_needs() {
  if (!gather_orders(view_.customers, &dish_of, Dish::None, needs_)) return;
  plate_taken_.assign(view_.plates.size(), false);
  food_used_.assign(view_.cooked.size(), false);
}

// Counts the needs for a dish that neither the ready stock nor a plate covers: with two shakes
// ordered and one served from stock, the result is 1.
int Planner::open_needs(Dish dish) const {
  return static_cast<int>(std::count_if(needs_.begin(), needs_.end(), [dish](const Need& n) {
    return n.kind == dish && !n.served_from_stock && n.plate < 0;
  }));
}

// The food nearest to burning goes first.
void Planner::plate_cooked_food() {
  for (const Need& need : needs_) {
    // The plate index is tested first because -1 stands for no plate and must not reach
    // view_.plates.
    if (need.plate < 0 || !cooked_on_stove(need.kind) || view_.plates[need.plate].has_main) continue;
    const int pick = nearest_to_burning(view_.cooked, food_used_, [&need](const World3Food& f) { return f.dish == need.kind; });
    if (pick < 0) continue;
    food_used_[pick] = true;
    out_.push_back(BotAction::drag(view_.cooked[pick].item->gameObject(), view_.plates[need.plate].plate->gameObject(),
                                   std::string("plate the ") + main_part(need.kind)));
  }
}

void Planner::throw_away_burnt() { bin_burnt(view_.bin, view_.burnt, out_); }

// As many eggs or pancakes as open dishes still lack one (or, planning ahead, as there are
// empty plates), within the plates there are.
void Planner::cook_more() {
  // Each line gets at most one tap per plan, even when several portions are missing; the next plan
  // counts again with the new one on the stove.
  for (int line = 0; line < kCookedDishes; ++line) {
    const Dish dish = static_cast<Dish>(line);
    CookingItem* source = view_.source[static_cast<std::size_t>(line)];
    if (!source || view_.free_stoves[static_cast<std::size_t>(line)] == 0) continue;
    int wanted = 0;
    for (const Need& need : needs_)
      if (need.kind == dish && (need.plate < 0 || !view_.plates[need.plate].has_main)) ++wanted;
    // Food without a plate to go to would only sit on the stove and burn, so the empty plates cap
    // what is cooked.
    int room = 0;
    for (const World3Plate& plate : view_.plates)
      if (plate.dish == dish && !plate.has_main) ++room;
    if (plans_ahead_) wanted = room;
    // Food that is already cooked still counts here, because the plate it is about to go to also
    // still counts as empty in this snapshot.
    int on_the_way = view_.cooking[static_cast<std::size_t>(line)];
    for (const World3Food& food : view_.cooked)
      if (food.dish == dish) ++on_the_way;
    // With three open orders, two empty plates and one egg frying, min(3, 2) is 2, which is more
    // than 1, so another egg is started. With a second egg on the way, 2 > 2 fails and nothing
    // happens.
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
  // A need without a plate counts as well, since the pie it waits for has to be baked all the
  // same.
  const bool wanted = std::any_of(needs_.begin(), needs_.end(), [this](const Need& n) {
    return n.kind == Dish::Pie && (n.plate < 0 || !view_.plates[n.plate].has_main);
  });
  if (wanted || plans_ahead_) out_.push_back(BotAction::press(*view_.oven.button, "bake pies"));
}

void Planner::make_batch(const World3Maker& maker, Dish dish, const char* label) {
  // A press makes sense only if the batch has a spot to land on; this also holds back a player who
  // plans ahead once all spots are full.
  if (!maker.button || maker.busy || maker.empty_spots == 0) return;
  if (open_needs(dish) > 0 || plans_ahead_) out_.push_back(BotAction::press(*maker.button, label));
}

void Planner::toast_more() {
  // Bread is toasted only when the stack is used up, so a single remaining slice puts off the next
  // batch.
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
    // has_main comes from the snapshot, so a plate whose egg was queued earlier in this plan gets
    // its sides in a later one.
    if (plate.frozen || !plate.has_main) continue;
    for (T3Topping* topping : view_.toppings) {
      const std::string part = topping_part(*topping);
      // Skips parts the order did not ask for and parts already lying on the plate, so nothing is
      // added twice.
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
    // Without planning ahead, food at a burn fill of 0.5 stays on the stove and food at 0.6 is
    // moved, as the limit is 0.55.
    if (food_used_[f] || (!plans_ahead_ && food.burn_fill < kNearlyBurnt)) continue;
    // At most one item on the plate leaves room for its base but rules out a plate that already
    // carries a side.
    const int p = take_first(view_.plates, plate_taken_, [&food](const World3Plate& plate) {
      return plate.dish == food.dish && !plate.has_main && plate.items.size() <= 1;
    });
    if (p >= 0)
      out_.push_back(BotAction::drag(food.item->gameObject(), view_.plates[static_cast<std::size_t>(p)].plate->gameObject(),
                                     std::string("save the ") + main_part(food.dish)));
  }
}

// A finished plate nobody can use blocks its line once a dish of that line has no plate.
void Planner::clear_junk_plates() {
  if (!view_.bin) return;
  for (int line = 0; line < kPlatedDishes; ++line) {
    const Dish dish = static_cast<Dish>(line);
    // Binning costs a finished dish, so it is considered only when an order of this line found no
    // plate.
    const bool starved =
        std::any_of(needs_.begin(), needs_.end(), [dish](const Need& n) { return n.kind == dish && n.plate < 0; });
    if (!starved) continue;
    // Plates set aside for an order are passed over through plate_taken_, and at most one plate
    // per line is binned in a plan.
    const int p = first_free(view_.plates, plate_taken_,
                             [dish](const World3Plate& plate) { return plate.dish == dish && plate.ready; });
    if (p >= 0)
      out_.push_back(BotAction::drag(view_.plates[static_cast<std::size_t>(p)].plate->gameObject(),
                                     view_.bin->gameObject(), "bin an unwanted plate"));
  }
}

}  // namespace

void World3Skills::plan(Driver& driver, std::vector<BotAction>& actions) {
  // The bin reference is empty before the first call and once its scene is gone, and either case
  // triggers a new search.
  if (!stations_.current()) stations_ = World3Stations::find(driver);
  Planner(World3View::look(stations_), plans_ahead_, actions).run();
}

// Stations (more, faster) and ingredients (dearer) alike, by the components they serve.
std::span<const CardBenefit> world3_card_benefits() {
  // Static storage keeps the table alive after the return, which the span needs because it only
  // points to it.
  static constexpr CardBenefit kBenefits[] = {
    {&Preferences::t3_egg_pans_spaces_upgrade, {"egg"}},
    {&Preferences::t3_egg_plate_spaces_upgrade, {"egg_plate"}},
    {&Preferences::t3_shake_spaces_upgrade, {"t3_shake"}},
    {&Preferences::t3_pan_cake_space_upgrade, {"cake"}},
    {&Preferences::t3_pan_cake_plate_upgrade, {"cake_plate"}},
    {&Preferences::t3_pie_spaces_upgrade, {"pie"}},
    {&Preferences::t3_icecream_spaces_upgrade, {"t3_icecream"}},
    {&Preferences::t3_egg_upgrade, {"egg"}},
    {&Preferences::t3_bread_upgrade, {"bread"}},
    {&Preferences::t3_steak_upgrade, {"steak"}},
    {&Preferences::t3_fries_upgrade, {"fries"}},
    {&Preferences::t3_pan_cake_upgrade, {"cake"}},
    {&Preferences::t3_pancake_fruits_upgrade, {"fruits"}},
    {&Preferences::t3_pancake_icecream_upgrade, {"cake_icecream"}},
    {&Preferences::t3_pie_upgrade, {"pie"}},
    {&Preferences::t3_mango_upgrade, {"mango"}},
    {&Preferences::t3_strawberry_upgrade, {"strawberry"}},
    {&Preferences::t3_pie_cream_upgrade, {"cream"}},
    {&Preferences::t3_shake_upgrade, {"t3_shake"}},
    {&Preferences::t3_ice_cream_upgrade, {"t3_icecream"}},
  };
  return kBenefits;
}

}  // namespace game::sim
