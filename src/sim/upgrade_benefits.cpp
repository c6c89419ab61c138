/*
 * Scores an upgrade card for one level by counting the ordered dishes that contain a component the
 * card serves. A dish ordered by three customers counts three times.
 */
#include "sim/upgrade_benefits.h"

#include <algorithm>
#include <string>

#include "economy/economy_data.h"
#include "sim/world_registry.h"

namespace game::sim {

namespace {

// Returns a pointer into the list the bot row gives, so the entries of that list must outlive the
// call.
const CardBenefit* benefit_of(std::string_view card_key, int table) {
  const WorldBot* bot = world_bot(table);
  if (!bot || !bot->card_benefits) return nullptr;
  for (const CardBenefit& b : bot->card_benefits())
    if (b.card->key() == card_key) return &b;
  return nullptr;
}

}  // namespace

int dishes_helped(std::string_view card_key, int table, int level) {
  const CardBenefit* benefit = benefit_of(card_key, table);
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
        // A card with one component has an empty second entry, which an empty component name would
        // match without this check.
        return !c.empty() &&
               std::find(benefit->components.begin(), benefit->components.end(), c) != benefit->components.end();
      });
      helped += uses ? 1 : 0;
    }
  }
  return helped;
}

}  // namespace game::sim
