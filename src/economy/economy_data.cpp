/*
 * Loads the three level data files as one unit and keeps the outcome for the current runtime. Load
 * reads all the texts first, then parses them in turn and stops at the first failure; Current
 * calls it once and hands out the same object afterwards.
 */
#include "economy/economy_data.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/runtime.h"

namespace game {
namespace {

struct CachedEconomyData {
  bool loaded = false;
  EconomyData data;
};

}  // namespace

EconomyData EconomyData::Load(const engine::Resources& resources) {
  EconomyData data;
  auto catalogue_text = resources.LoadText("OrderCatalogue");
  auto sheet_text = resources.LoadText("EconomySheet");
  auto rewards_text = resources.LoadText("XpRewards");
  if (!catalogue_text || !sheet_text || !rewards_text) {
    data.error = "level data missing in " + resources.root().string() +
                 " (needs OrderCatalogue.json, EconomySheet.json, XpRewards.json)";
    return data;
  }
  auto catalogue = OrderCatalogueData::Parse(*catalogue_text);
  if (!catalogue.ok()) {
    data.error = "OrderCatalogue.json: " + catalogue.error;
    return data;
  }
  // Needs the parsed catalogue, because the order ids in the sheet are checked against it.
  auto sheet = EconomySheet::Parse(*sheet_text, *catalogue.value);
  if (!sheet.ok()) {
    data.error = "EconomySheet.json: " + sheet.error;
    return data;
  }
  auto rewards = XpRewards::Parse(*rewards_text);
  if (!rewards.ok()) {
    data.error = "XpRewards.json: " + rewards.error;
    return data;
  }
  // Values are moved in only after all three have parsed, so a failed load carries an error and no
  // partial data.
  data.catalogue = std::move(catalogue.value);
  data.sheet = std::move(sheet.value);
  data.xp_rewards = std::move(rewards.value);
  return data;
}

const EconomyData& EconomyData::Current() {
  auto& cached = engine::Runtime::current()->global<CachedEconomyData>();
  if (!cached.loaded) {
    // Set before loading, so a failed load is neither repeated nor logged again.
    cached.loaded = true;
    cached.data = Load(*engine::services().resources);
    if (!cached.data.ok()) engine::log_error("level data refused: {}", cached.data.error);
  }
  return cached.data;
}

}  // namespace game
