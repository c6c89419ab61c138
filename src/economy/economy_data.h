#pragma once
// The shipped level data of a run, read and validated once: the order catalogue, the economy
// sheet and the XP reward lists. Either all three are there, or `error` says what is wrong.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "economy/dish_values.h"
#include "economy/economy_sheet.h"
#include "economy/known_pictures.h"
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

  // Reads the resources "OrderCatalogue", "EconomySheet" and "XpRewards"; with `values`, also
  // refuses a level whose orders the kitchen cannot serve as asked (see serving_checks.h) or
  // whose target its customers cannot reach, with `pictures` a dish picture the art cannot draw.
  static EconomyData Load(const engine::Resources& resources, const DishValues* values = nullptr,
                          const KnownPictures* pictures = nullptr);
  // The files Load reads, in that order, named even when missing.
  static std::vector<std::filesystem::path> Files(const engine::Resources& resources);
  // The data of the current runtime, loaded on first use (a failure is logged once). The
  // runtime's DishValues (filled in by the game's worlds) check the targets, its KnownPictures
  // (filled in by the window's art) the pictures.
  static const EconomyData& Current();
};

}  // namespace game
