#pragma once
// Test set-up of a save before a level: no upgrades, every upgrade at its last step, or the
// levels named in a JSON file (an object of stored key -> level).
#include <map>
#include <optional>
#include <vector>
#include <string>

#include "platform/preference_store.h"
#include "upgrades/card_table.h"

namespace game::sim {

// Every upgrade card's table, in every registered world.
std::vector<const CardTable*> all_card_tables();

using UpgradeLevels = std::map<std::string, int>;

struct UpgradeSetupResult {
  UpgradeLevels levels;
  std::string error;  // empty when the set-up is valid
  bool ok() const { return error.empty(); }
};

// "none", "all" or a file name. A file must hold a JSON object whose keys are stored upgrade
// keys and whose values are whole numbers from 0 to that card's number of steps.
UpgradeSetupResult parse_upgrade_setup(const std::string& choice);
// The same check for a JSON text that came from `source` (named in the messages).
UpgradeSetupResult parse_upgrade_levels(const std::string& text, const std::string& source);

void apply_upgrade_levels(engine::PreferenceStore& prefs, const UpgradeLevels& levels);

}  // namespace game::sim
