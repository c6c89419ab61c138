#include "sim/upgrade_setup.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json_messages.h"
#include "platform/json_reader.h"
#include "upgrades/world1_upgrades.h"
#include "upgrades/world2_upgrades.h"
#include "upgrades/world3_upgrades.h"

namespace game::sim {

namespace {

constexpr std::array kTables{
    &cards::kBbqPlate,
    &cards::kBbqStove,
    &cards::kBbq,
    &cards::kCoffeeMachine,
    &cards::kKababPlate,
    &cards::kKababStove,
    &cards::kKabab,
    &cards::kPieOven,
    &cards::kSalad1,
    &cards::kSalad2,
    &cards::kSause1,
    &cards::kSause2,
    &cards::kSteamer,
    &cards::kT2Barrel,
    &cards::kT2Capsicum,
    &cards::kT2Cheese,
    &cards::kT2DonutFryer,
    &cards::kT2Donut,
    &cards::kT2Drink,
    &cards::kT2Furnace,
    &cards::kT2Ketchup,
    &cards::kT2Mushroom,
    &cards::kT2Olives,
    &cards::kT2RectPizza,
    &cards::kT2RoundPizza,
    &cards::kT2Sausage,
    &cards::kT2SoopSpace,
    &cards::kT2Soop,
    &cards::kT2Sweet,
    &cards::kT3Bread,
    &cards::kT3CakePlates,
    &cards::kT3EggPlates,
    &cards::kT3Egg,
    &cards::kT3Fries,
    &cards::kT3FryingPan,
    &cards::kT3IceCream,
    &cards::kT3IceCreampace,
    &cards::kT3Mango,
    &cards::kT3PanCakeFruit,
    &cards::kT3PanCakeIceCream,
    &cards::kT3PanCakeSpace,
    &cards::kT3PanCake,
    &cards::kT3PieCream,
    &cards::kT3PieSpace,
    &cards::kT3Pie,
    &cards::kT3Shake,
    &cards::kT3Shakespace,
    &cards::kT3Steak,
    &cards::kT3Strawberry,
};

const CardTable* table_for(const std::string& key) {
  for (const CardTable* table : kTables)
    if (key == table->stored_level->key()) return table;
  return nullptr;
}

UpgradeLevels every_card_at_max() {
  UpgradeLevels levels;
  for (const CardTable* table : kTables) levels[table->stored_level->key()] = table->step_count();
  return levels;
}

UpgradeSetupResult failure(std::string message) { return {{}, std::move(message)}; }

}  // namespace

std::span<const CardTable* const> all_card_tables() { return kTables; }

UpgradeSetupResult parse_upgrade_levels(const std::string& text, const std::string& source) {
  const engine::JsonReadResult read = engine::read_json(text);
  if (!read.ok()) return failure(source + ": not valid JSON (" + read.message() + ")");
  const nlohmann::json& root = read.value;
  if (!root.is_object()) return failure(source + ": expected a JSON object of upgrade key -> level");
  UpgradeLevels levels;
  for (const auto& [key, value] : root.items()) {
    const CardTable* table = table_for(key);
    if (!table) return failure(source + ": key \"" + key + "\" is not an upgrade key");
    if (!value.is_number_integer())
      return failure(source + ": key \"" + key + "\" must be a whole number, not " + engine::shown_json(value));
    const auto level = value.get<long long>();
    if (level < 0 || level > table->step_count())
      return failure(source + ": key \"" + key + "\" is " + std::to_string(level) + ", outside 0.." +
                     std::to_string(table->step_count()));
    levels[key] = static_cast<int>(level);
  }
  return {levels, {}};
}

UpgradeSetupResult parse_upgrade_setup(const std::string& choice) {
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
