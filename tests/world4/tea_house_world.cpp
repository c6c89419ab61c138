/*
 * Describes the tea house as constant rows (upgrade cards, facts, scenes, bot) and hands them to
 * the shared world registry in one call. Separately, it builds an asset folder by reading the
 * shipped JSON files, appending the tea house's levels and orders, and writing the results to a
 * scratch folder. Both jobs run on first use and are remembered by a function-local static. The
 * rows tie to the kitchen through the saved keys and the order id W4_A1, so those have to agree.
 */
#include "world4/tea_house_world.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "platform/resources.h"
#include "progression/level_map_manager.h"
#include "sim/world_registry.h"
#include "upgrades/upgrade_card.h"
#include "world4/tea_house_kitchen.h"
#include "world4/tea_house_skills.h"

namespace game::tea_house {

namespace cards {
// Two steps take kTeaUpgrade from 0 to 2, the last index of kTeaRows. The captions repeat that
// table's brewing times of 4, 3 and 2 seconds by hand, so change both together.
inline constexpr std::array<CardStep, 2> kTeaSteps{{{120, 0, 20, 2, "Brewing 4s to 3s"}, {300, 0, 40, 3, "Brewing 3s to 2s"}}};
inline constexpr CardTable kTea{&kTeaUpgrade, kTable, kTeaSteps};
inline constexpr std::array<CardStep, 1> kKettleSteps{{{150, 0, 30, 2, "2 Kettles"}}};
inline constexpr CardTable kKettle{&kKettleUpgrade, kTable, kKettleSteps};
}  // namespace cards

GAME_UPGRADE_CARD(TeaUpgrade, cards::kTea)
GAME_UPGRADE_CARD(KettleUpgrade, cards::kKettle)

namespace {

constexpr std::array<CardSlot, 1> kKitchenCards{{GAME_CARD_SLOT(KettleUpgrade, "Kettle", "coffee_machine", 1)}};
constexpr std::array<CardSlot, 1> kIngredientCards{{GAME_CARD_SLOT(TeaUpgrade, "Tea", "coffee", 2)}};

constexpr std::array<OrderIdRun, 1> kOrderIds{{{"W4_A", 1}}};
constexpr std::array<PictureKey, 1> kPictureKeys{{{"w4_tea_upgrade", 2}}};
constexpr std::array<LoadingRoute, 0> kNoRoutes{};

// The price row asks 300 coins and 1 gem from XP level 2, and buying sets kOpenFlag. The level
// count of 3 has to match the playable levels in kLevels.
constexpr WorldFacts kFacts{
    .table = kTable,
    .level_scene = "TeaHouse",
    .upgrade_scene = "TeaHouseUpgrades",
    .level_map = "TeaHouseMap",
    .level_count = 3,
    .level_lock = &kLevelLock,
    .ratings = &kRatings,
    .won_paces = &kWonPaces,
    .price = {&kOpenFlag, 300, 1, 2, "TeaHouseDialogueBox", "tea_unlock_now", "tea_unlock_at_xp"},
    .card = {"TEA HOUSE", "Tea, brewed while you wait", "coffee_machine_0", "coffee_full_0", "Tea House"},
    .map = {"TEA HOUSE LANE", "map_background", {0.3f, 0.2f, 0.3f, 1}, {0.7f, 0.6f, 0.4f, 1}, true, false},
    .upgrade_title = "TEA HOUSE UPGRADES",
    .upgrade_close_to_map = true,
    .loading = {WorldLoading::kDirect, WorldLoading::kDirect, WorldLoading::kDirect, WorldLoading::kDirect,
                kNoRoutes},
    .customers = {{-4.5f, -1.5f, 1.5f, 4.5f}, 2.0f, -7.11f, 8.0f, 4.0, 0.6f},
    .tutorial_levels = {},
    .lessons = {},
    .lesson_openings = {},
    .lesson_flags = {},
    .serving_ends_lessons = {},
    .star_chef_from_level = 1,
    .last_level_dialogue = false,
    .cold_drinks = {},
    .order_ids = kOrderIds,
    .picture_keys = kPictureKeys,
};

// Const rather than constexpr, because kitchen_builder() is an ordinary function that runs during
// start-up.
const WorldScenes kScenes{
    kTable,
    kitchen_builder(),
    {"TeaHouseMapManager", &attach_map_controller<WorldMapManager>},
    {kKitchenCards, kIngredientCards},
    &top_price_of,
    &kitchen_components,
};

constexpr sim::WorldBot kBot{kTable, &make_skills, nullptr};

// Three short levels: a few customers, each wanting one cup.
constexpr const char* kLevels = R"([
  {"Customer Time": 0, "Coins": 0, "Time": 0, "Customers": []},
  {"Customer Time": 60, "Coins": 12, "Time": 60, "Customers": [["W4_A1"], ["W4_A1"], ["W4_A1"]]},
  {"Customer Time": 60, "Coins": 20, "Time": 70, "Customers": [["W4_A1"], ["W4_A1", "W4_A1"], ["W4_A1"], ["W4_A1"]]},
  {"Customer Time": 50, "Coins": 30, "Time": 80, "Customers": [["W4_A1", "W4_A1"], ["W4_A1"], ["W4_A1", "W4_A1"], ["W4_A1"], ["W4_A1"]]}
])";

// The index is the saved key behind kTeaUpgrade, whose values 0 to 2 match the three pictures.
constexpr const char* kCatalogue = R"({
  "world": 4,
  "orders": [{"id": "W4_A1", "components": ["tea"]}],
  "components": {"tea": {"picture": "coffee", "index": "w4_tea_upgrade", "pictures": ["coffee_0", "coffee_1", "coffee_2"]}}
})";

nlohmann::json read_json(const std::filesystem::path& path) {
  std::ifstream in(path);
  // A file that can't be opened throws here with its path; malformed JSON throws from parse
  // instead.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return nlohmann::json::parse(in);
}

// Each test runs in a process of its own, several at once: a file is written aside and renamed
// over the old, so no process reads one half written.
void write_json(const std::filesystem::path& path, const nlohmann::json& value) {
  // The process id gives each process its own temporary name, and staying in the target's folder
  // keeps the rename within one file system.
  const std::filesystem::path aside = path.string() + "." + std::to_string(::getpid());
  {
    // The inner block closes the stream, flushing its buffer, before the file takes its final
    // name.
    std::ofstream out(aside);
    out << value.dump(1);
    if (!out) throw std::runtime_error("cannot write " + aside.string());
  }
  std::filesystem::rename(aside, path);
}

std::string make_assets() {
  const char* scratch = std::getenv("TT_TEST_TMP");
  const std::filesystem::path folder = std::filesystem::path(scratch ? scratch : "/tmp") / "tea_house_assets";
  std::filesystem::create_directories(folder);
  const std::filesystem::path shipped = engine::Resources::default_root();
  nlohmann::json sheet = read_json(shipped / "EconomySheet.json");
  // The parsed array goes in as one element, a world's list of levels. Its empty first entry lets
  // level 1 sit at index 1.
  sheet.push_back(nlohmann::json::parse(kLevels));
  write_json(folder / "EconomySheet.json", sheet);
  nlohmann::json catalogue = read_json(shipped / "OrderCatalogue.json");
  catalogue["worlds"].push_back(nlohmann::json::parse(kCatalogue));
  write_json(folder / "OrderCatalogue.json", catalogue);
  write_json(folder / "XpRewards.json", read_json(shipped / "XpRewards.json"));
  return folder.string();
}

}  // namespace

void register_tea_house() {
  // The static's initialiser runs once, so the world isn't registered twice. If it throws, the
  // next call tries again.
  static const bool registered = [] {
    sim::register_world({kFacts, kScenes, kBot});
    return true;
  }();
  (void)registered;
}

// The files are built once per process, and the returned reference stays valid until the program
// exits.
const std::string& tea_house_assets() {
  static const std::string folder = make_assets();
  return folder;
}

}  // namespace game::tea_house
