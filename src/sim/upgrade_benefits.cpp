#include "sim/upgrade_benefits.h"

#include <algorithm>
#include <array>
#include <string>

#include "economy/economy_data.h"
#include "state/preferences.h"

namespace game::sim {

namespace {

using P = Preferences;

struct Benefit {
  const IntPref* card;
  std::array<std::string_view, 2> components;  // an empty second one is none
};

// Stations (more, faster) and ingredients (dearer) alike, by the components they serve.
const Benefit kBenefits[] = {
    // world 1
    {&P::kababStoveUpdate, {"kebab"}},
    {&P::bbqStoveUpdate, {"bbq"}},
    {&P::kababPlateUpdate, {"plate"}},
    {&P::bbqPlateUpdate, {"plate2"}},
    {&P::steamer_update, {"kebab", "bbq"}},  // keeps cooked meat warm
    {&P::coffeeUpdate, {"coffee"}},
    {&P::PieUpdate, {"bread"}},
    {&P::kabab_Update, {"kebab"}},
    {&P::bbq_Update, {"bbq"}},
    {&P::salad1_Update, {"salad1"}},
    {&P::salad2_Update, {"salad2"}},
    {&P::sause1_Update, {"sause1"}},
    {&P::sause2_Update, {"sause2"}},
    // world 2
    {&P::t2_furncae_update, {"round_pizza", "rect_pizza"}},
    {&P::t2_round_pizza_update, {"round_pizza"}},
    {&P::t2_rect_pizza_update, {"rect_pizza"}},
    {&P::t2_barrels_update, {"drink"}},
    {&P::t2_donut_fryer_update, {"donut"}},
    {&P::t2_soop_space_update, {"soup"}},
    {&P::t2_cheese_update, {"cheese", "cheese_rect"}},
    {&P::t2_ketchup_update, {"ketchup", "ketchup_rect"}},
    {&P::t2_mushroom_update, {"mushroom"}},
    {&P::t2_olives_update, {"olives"}},
    {&P::t2_capsicum_update, {"capsicum"}},
    {&P::t2_sausage_update, {"sausage"}},
    {&P::t2_drink_update, {"drink"}},
    {&P::t2_donut_update, {"donut"}},
    {&P::t2_soop_update, {"soup"}},
    {&P::t2_sweet_update, {"sweet"}},
    // world 3
    {&P::t3_egg_pans_spaces_upgrade, {"egg"}},
    {&P::t3_egg_plate_spaces_upgrade, {"egg_plate"}},
    {&P::t3_shake_spaces_upgrade, {"t3_shake"}},
    {&P::t3_pan_cake_space_upgrade, {"cake"}},
    {&P::t3_pan_cake_plate_upgrade, {"cake_plate"}},
    {&P::t3_pie_spaces_upgrade, {"pie"}},
    {&P::t3_icecream_spaces_upgrade, {"t3_icecream"}},
    {&P::t3_egg_upgrade, {"egg"}},
    {&P::t3_bread_upgrade, {"bread"}},
    {&P::t3_steak_upgrade, {"steak"}},
    {&P::t3_fries_upgrade, {"fries"}},
    {&P::t3_pan_cake_upgrade, {"cake"}},
    {&P::t3_pancake_fruits_upgrade, {"fruits"}},
    {&P::t3_pancake_icecream_upgrade, {"cake_icecream"}},
    {&P::t3_pie_upgrade, {"pie"}},
    {&P::t3_mango_upgrade, {"mango"}},
    {&P::t3_strawberry_upgrade, {"strawberry"}},
    {&P::t3_pie_cream_upgrade, {"cream"}},
    {&P::t3_shake_upgrade, {"t3_shake"}},
    {&P::t3_ice_cream_upgrade, {"t3_icecream"}},
};

const Benefit* benefit_of(std::string_view card_key) {
  for (const Benefit& b : kBenefits)
    if (b.card->key() == card_key) return &b;
  return nullptr;
}

}  // namespace

int dishes_helped(std::string_view card_key, int table, int level) {
  const Benefit* benefit = benefit_of(card_key);
  const EconomyData& data = EconomyData::Current();
  if (!benefit || !data.ok()) return 0;
  const LevelParameters* parameters = data.sheet->level(table, level);
  if (!parameters) return 0;
  int helped = 0;
  for (const auto& customer : parameters->customers) {
    for (const std::string& id : customer) {
      const std::vector<std::string>* components = data.catalogue->components_of(table, id);
      if (!components) continue;
      const bool uses = std::any_of(components->begin(), components->end(), [&](const std::string& c) {
        return !c.empty() &&
               std::find(benefit->components.begin(), benefit->components.end(), c) != benefit->components.end();
      });
      helped += uses ? 1 : 0;
    }
  }
  return helped;
}

}  // namespace game::sim
