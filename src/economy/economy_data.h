#pragma once
// The shipped level data of a run, read and validated once: the order catalogue, the economy
// sheet and the XP reward lists. Either all three are there, or `error` says what is wrong.
#include <optional>
#include <string>

#include "economy/economy_sheet.h"
#include "economy/order_catalogue_data.h"
#include "economy/xp_rewards.h"

namespace engine {
class Resources;
}

namespace game {

struct EconomyData {
  std::optional<OrderCatalogueData> catalogue;
  std::optional<EconomySheet> sheet;
  std::optional<XpRewards> xp_rewards;
  std::string error;  // empty when everything loaded

  bool ok() const { return error.empty() && catalogue && sheet && xp_rewards; }

  // Reads the resources "OrderCatalogue", "EconomySheet" and "XpRewards".
  static EconomyData Load(const engine::Resources& resources);
  // The data of the current runtime, loaded on first use (a failure is logged once).
  static const EconomyData& Current();
};

}  // namespace game
