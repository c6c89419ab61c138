#include "sim/world1_skills.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "customers/customer.h"
#include "economy/game_products.h"
#include "kitchen/add_on.h"
#include "kitchen/bin.h"
#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen/ready_to_serve_item.h"
#include "kitchen_world1/world1_plate.h"
#include "sim/world1_view.h"
#include "sim/skill_steps.h"
#include "state/preferences.h"

namespace game::sim {

namespace {

// A burn countdown this far along means the food is about to burn.
constexpr float kNearlyBurnt = 0.55f;

int plated(Line line) { return static_cast<int>(line); }
bool on_a_plate(Line line) { return plated(line) < kPlatedLines; }

class Planner : PlatedPlanner<World1View, Line, &on_a_plate, &SeenPlate::line> {
 public:
  using PlatedPlanner::PlatedPlanner;

  void run() {
    gather_needs();
    serve_ready_and_assign_plates();
    plate_main_items();
    throw_away_burnt();
    // Food takes longest: a skewer or a loaf is started before sides are added.
    cook_more();
    bake_bread();
    add_sides();
    rescue_unused_food();
    clear_junk_plates();
  }

 private:
  void gather_needs();
  void add_lesson_need();
  void plate_main_items();
  void throw_away_burnt();
  void add_sides();
  void rescue_unused_food();
  void cook_more();
  void bake_bread();
  void clear_junk_plates();
  std::optional<Line> line_under_hint() const;

  std::vector<bool> main_used_;
};

void Planner::gather_needs() {
  if (!gather_orders(view_.customers, &line_of_dish, Line::None, needs_)) return;
  if (view_.customers.empty()) add_lesson_need();
  plate_taken_.assign(view_.plates.size(), false);
  main_used_.assign(view_.cooked.size(), false);
}

// With nobody waiting, a lesson hand over a source asks for that line's plain dish.
void Planner::add_lesson_need() {
  const auto line = line_under_hint();
  if (!line || !GameProducts::instance) return;
  // The parts must form a product the game knows; an empty ID means they do not, and no need is
  // added. With no customer attached, the dish is prepared but not dragged to anyone.
  const std::vector<std::string> parts = {*line == Line::Bbq ? "plate2" : "plate", main_component(*line)};
  const std::string id = GameProducts::instance->GetProductID(parts);
  if (!id.empty()) needs_.push_back({nullptr, id, {parts.begin(), parts.end()}, *line});
}

std::optional<Line> Planner::line_under_hint() const {
  if (view_.hint.empty()) return std::nullopt;
  std::optional<Line> best;
  float best_distance = 0;
  // Picks the source closest to the hint, with no limit on distance. Sources 5 and 1 units away
  // give the second; on a tie the lower line number stays.
  for (int line = 0; line < kPlatedLines; ++line) {
    const CookingItem* source = view_.source[line];
    if (!source) continue;
    const auto at = source->gameObject().transform().position();
    const float d = std::hypot(at.x - view_.hint_at.x, at.y - view_.hint_at.y);
    if (!best || d < best_distance) best = static_cast<Line>(line), best_distance = d;
  }
  return best;
}

// The food nearest to burning goes first; food on a burner can wait.
void Planner::plate_main_items() {
  for (const Need& need : needs_) {
    if (need.plate < 0 || view_.plates[need.plate].has_main) continue;
    const int pick = nearest_to_burning(view_.cooked, main_used_, [&need](const SeenMain& m) { return m.line == need.kind; });
    if (pick < 0) continue;
    main_used_[pick] = true;
    out_.push_back(BotAction::drag(view_.cooked[pick].item->gameObject(), view_.plates[need.plate].plate->gameObject(),
                                   std::string("plate the ") + main_component(need.kind)));
  }
}

void Planner::throw_away_burnt() { bin_burnt(view_.bin, view_.burnt, out_); }

// Sides do not wait for the main item. What is missing is judged by the snapshot, so one plan can
// queue several sides for the same plate.
void Planner::add_sides() {
  for (const Need& need : needs_) {
    if (need.plate < 0) continue;
    const SeenPlate& plate = view_.plates[need.plate];
    for (AddOn* side : view_.side_sources) {
      const std::string part = side_component(*side);
      if (need.parts.count(part) && !plate.items.count(part))
        out_.push_back(BotAction::drag(side->gameObject(), plate.plate->gameObject(), "add " + part));
    }
  }
}

// Cooked food nobody waits for goes to a keep-warm burner, or onto an empty plate of its line
// (at once when planning ahead, which frees the stove; otherwise when it is about to burn).
void Planner::rescue_unused_food() {
  std::size_t burner = 0;
  for (std::size_t m = 0; m < view_.cooked.size(); ++m) {
    const SeenMain& main = view_.cooked[m];
    if (main_used_[m] || !main.stove) continue;
    if (burner < view_.free_burners.size()) {
      out_.push_back(BotAction::drag(main.item->gameObject(), view_.free_burners[burner++]->gameObject(),
                                     std::string("keep the ") + main_component(main.line) + " warm"));
      continue;
    }
    if (!plans_ahead_ && main.burn_fill < kNearlyBurnt) continue;
    const int p = take_first(view_.plates, plate_taken_, [&main](const SeenPlate& plate) {
      return plate.line == main.line && !plate.has_main && plate.items.size() <= 1;
    });
    if (p >= 0)
      out_.push_back(BotAction::drag(main.item->gameObject(), view_.plates[static_cast<std::size_t>(p)].plate->gameObject(),
                                     std::string("save the ") + main_component(main.line)));
  }
}

// Start as many skewers as open dishes still lack one (or, planning ahead, as there are empty
// plates and free burners), within the plates and burners there are.
void Planner::cook_more() {
  for (int line = 0; line < kPlatedLines; ++line) {
    CookingItem* source = view_.source[line];
    if (!source || view_.free_stoves[line] == 0) continue;
    int wanted = 0;
    for (const Need& need : needs_)
      if (plated(need.kind) == line && (need.plate < 0 || !view_.plates[need.plate].has_main)) ++wanted;
    int room = static_cast<int>(view_.free_burners.size());
    for (const SeenPlate& plate : view_.plates)
      if (plated(plate.line) == line && !plate.has_main) ++room;
    if (plans_ahead_) wanted = room;
    int on_the_way = view_.cooking[line];
    for (const SeenMain& main : view_.cooked)
      if (plated(main.line) == line) ++on_the_way;
    if (std::min(wanted, room) > on_the_way)
      out_.push_back(BotAction::tap(source->gameObject(), std::string("cook a ") + main_component(static_cast<Line>(line))));
  }
}

void Planner::bake_bread() {
  if (!view_.oven_button || view_.oven_baking) return;
  const bool wanted = std::any_of(needs_.begin(), needs_.end(),
                                  [](const Need& n) { return n.kind == Line::Bread && !n.served_from_stock; });
  if (wanted) out_.push_back(BotAction::press(*view_.oven_button, "bake bread"));
}

// A finished plate nobody can use blocks its line once a dish of that line has no plate.
void Planner::clear_junk_plates() {
  if (!view_.bin) return;
  for (int line = 0; line < kPlatedLines; ++line) {
    const bool starved = std::any_of(needs_.begin(), needs_.end(),
                                     [line](const Need& n) { return plated(n.kind) == line && n.plate < 0; });
    if (!starved) continue;
    const int p = first_free(view_.plates, plate_taken_,
                             [line](const SeenPlate& plate) { return plated(plate.line) == line && plate.has_main; });
    if (p >= 0)
      out_.push_back(BotAction::drag(view_.plates[static_cast<std::size_t>(p)].plate->gameObject(),
                                     view_.bin->gameObject(), "bin an unwanted plate"));
  }
}

}  // namespace

// The scene is searched again only when the remembered bin is gone, which is the sign of a new
// scene. The view is taken afresh on each call.
void World1Skills::plan(Driver& driver, std::vector<BotAction>& actions) {
  if (!stations_.current()) stations_ = World1Stations::find(driver);
  Planner(World1View::look(stations_), plans_ahead_, actions).run();
}

// Stations (more, faster) and ingredients (dearer) alike, by the components they serve.
std::span<const CardBenefit> world1_card_benefits() {
  static constexpr CardBenefit kBenefits[] = {
    {&Preferences::kababStoveUpdate, {"kebab"}},
    {&Preferences::bbqStoveUpdate, {"bbq"}},
    {&Preferences::kababPlateUpdate, {"plate"}},
    {&Preferences::bbqPlateUpdate, {"plate2"}},
    {&Preferences::steamer_update, {"kebab", "bbq"}},  // keeps cooked meat warm
    {&Preferences::coffeeUpdate, {"coffee"}},
    {&Preferences::PieUpdate, {"bread"}},
    {&Preferences::kabab_Update, {"kebab"}},
    {&Preferences::bbq_Update, {"bbq"}},
    {&Preferences::salad1_Update, {"salad1"}},
    {&Preferences::salad2_Update, {"salad2"}},
    {&Preferences::sause1_Update, {"sause1"}},
    {&Preferences::sause2_Update, {"sause2"}},
  };
  return kBenefits;
}

}  // namespace game::sim
