/*
 * Turns a choice word or a JSON text into a map of stored upgrade keys to levels, and writes such
 * a map into a preference store. The card tables of the registered worlds decide which keys exist
 * and how high each level may go. Parsing touches no store, so a caller can test ok() first and
 * apply the levels only when the whole input was valid.
 */
#include "sim/upgrade_setup.h"

#include <vector>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json_messages.h"
#include "platform/json_reader.h"
#include "scenes/world_scenes.h"

namespace game::sim {

namespace {

const CardTable* table_for(const std::string& key) {
  for (const CardTable* table : all_card_tables())
    if (key == table->stored_level->key()) return table;
  return nullptr;
}

UpgradeLevels every_card_at_max() {
  UpgradeLevels levels;
  for (const CardTable* table : all_card_tables()) levels[table->stored_level->key()] = table->step_count();
  return levels;
}

// The message must not be empty, since ok() tells success from failure by it alone.
UpgradeSetupResult failure(std::string message) { return {{}, std::move(message)}; }

}  // namespace

std::vector<const CardTable*> all_card_tables() {
  std::vector<const CardTable*> tables;
  for (const WorldScenes* world : all_world_scenes())
    for (const auto panel : {world->cards.kitchen, world->cards.ingredients})
      for (const CardSlot& slot : panel) tables.push_back(slot.table);
  return tables;
}

UpgradeSetupResult parse_upgrade_levels(const std::string& text, const std::string& source) {
  const engine::JsonReadResult read = engine::read_json(text);
  if (!read.ok()) return failure(source + ": not valid JSON (" + read.message() + ")");
  const nlohmann::json& root = read.value;
  if (!root.is_object()) return failure(source + ": expected a JSON object of upgrade key -> level");
  UpgradeLevels levels;
  // One bad entry rejects the whole text, and the levels gathered before it are dropped.
  for (const auto& [key, value] : root.items()) {
    const CardTable* table = table_for(key);
    if (!table) return failure(source + ": key \"" + key + "\" is not an upgrade key");
    // A number written as 3.0 is a float to the JSON library and is refused like a string.
    if (!value.is_number_integer())
      return failure(source + ": key \"" + key + "\" must be a whole number, not " + engine::shown_json(value));
    // Read wide and narrowed only after the range check: 4294967297 would otherwise wrap to 1 in a
    // 32-bit int and pass.
    const auto level = value.get<long long>();
    if (level < 0 || level > table->step_count())
      return failure(source + ": key \"" + key + "\" is " + std::to_string(level) + ", outside 0.." +
                     std::to_string(table->step_count()));
    levels[key] = static_cast<int>(level);
  }
  return {levels, {}};
}

UpgradeSetupResult parse_upgrade_setup(const std::string& choice) {
  // An empty map is a valid result, for which apply_upgrade_levels writes nothing.
  if (choice == "none") return {};
  if (choice == "all") return {every_card_at_max(), {}};
  std::ifstream in(choice, std::ios::binary);
  if (!in) return failure("upgrades file '" + choice + "' cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return parse_upgrade_levels(text.str(), "upgrades file '" + choice + "'");
}

void apply_upgrade_levels(engine::PreferenceStore& prefs, const UpgradeLevels& levels) {
  for (const auto& [key, level] : levels) prefs.SetInt(key, level);
}

}  // namespace game::sim
