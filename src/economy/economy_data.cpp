/*
 * Reads the three level data files in a fixed order and checks each against what was read before
 * it. The catalogue comes first because the sheet's order ids are looked up in it, and the kitchen
 * checks need both. The first fault ends the load with a message naming the file. Current keeps
 * the result for the running game.
 */
#include "economy/economy_data.h"

#include "economy/serving_checks.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/runtime.h"

namespace game {
namespace {

struct CachedEconomyData {
  bool loaded = false;
  EconomyData data;
};


constexpr const char* kCatalogue = "OrderCatalogue";
constexpr const char* kSheet = "EconomySheet";
constexpr const char* kRewards = "XpRewards";

// The file of a shipped resource, named even when it is missing.
std::filesystem::path file_of(const engine::Resources& resources, const char* name) {
  // Falls back to the name under the resource root, so a missing file still gives a path that the
  // error message can show.
  return resources.path_of(name).value_or(resources.root() / (std::string(name) + ".json"));
}

}  // namespace

EconomyData EconomyData::Load(const engine::Resources& resources, const DishValues* values,
                              const KnownPictures* pictures) {
  EconomyData data;
  const std::filesystem::path catalogue_file = file_of(resources, kCatalogue);
  auto catalogue = OrderCatalogueData::ParseFile(catalogue_file, pictures);
  if (!catalogue.ok()) {
    data.error = catalogue.error;
    return data;
  }
  // Without values, both kitchen checks are skipped and only the files themselves are validated.
  if (values) {
    const EconomySheet::Fault fault = first_unmakeable_dish(*catalogue.value, *values);
    if (!fault.what.empty()) {
      data.error = catalogue_file.string() + ": " + fault.where + ": " + fault.what;
      return data;
    }
  }
  const std::filesystem::path sheet_file = file_of(resources, kSheet);
  auto sheet = EconomySheet::ParseFile(sheet_file, *catalogue.value);
  if (!sheet.ok()) {
    data.error = sheet.error;
    return data;
  }
  if (values) {
    const EconomySheet::Fault fault = first_kitchen_fault(*sheet.value, *catalogue.value, *values);
    if (!fault.what.empty()) {
      data.error = sheet_file.string() + ": " + fault.where + ": " + fault.what;
      return data;
    }
  }
  auto rewards = XpRewards::ParseFile(file_of(resources, kRewards));
  if (!rewards.ok()) {
    data.error = rewards.error;
    return data;
  }
  // Filled in only after everything has passed, so a failed load carries an error and no partial
  // data.
  data.catalogue = std::move(catalogue.value);
  data.sheet = std::move(sheet.value);
  data.xp_rewards = std::move(rewards.value);
  return data;
}

std::vector<std::filesystem::path> EconomyData::Files(const engine::Resources& resources) {
  return {file_of(resources, kCatalogue), file_of(resources, kSheet), file_of(resources, kRewards)};
}

const EconomyData& EconomyData::Current() {
  // Held by the runtime, not by a static, so each runtime loads its own data.
  auto& cached = engine::Runtime::current()->global<CachedEconomyData>();
  if (!cached.loaded) {
    // Set before loading, so a failure is kept and not tried again on each call. DishValues and
    // KnownPictures must therefore be filled before the first call; later additions do not change
    // the result.
    cached.loaded = true;
    engine::Runtime& runtime = *engine::Runtime::current();
    cached.data = Load(*engine::services().resources, &runtime.global<DishValues>(), &runtime.global<KnownPictures>());
    if (!cached.data.ok()) engine::log_error("level data refused: {}", cached.data.error);
  }
  return cached.data;
}

}  // namespace game
