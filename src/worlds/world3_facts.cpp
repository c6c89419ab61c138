/*
 * Describes the breakfast world as one constant row that has no lessons. The lesson spans are left
 * empty, so loops over them do nothing and no level of this world counts as a tutorial level.
 */
#include "state/preferences.h"
#include "worlds/builtin_worlds.h"

namespace game {
namespace {

using P = Preferences;
using Route = LoadingRoute;

// A replay uses 10 and a won level's next button uses 11, neither with an advert. The level start
// and the upgrade screen's play button are kDirect and need no row.
constexpr std::array<LoadingRoute, 2> kWorld3Routes{{
    {10, Route::To::Level, false},
    {11, Route::To::Upgrade, false},
}};

// The runs give 8 + 8 + 8 + 1 + 1 = 26 ids, T3_A1 first and T3_E1 last.
constexpr std::array<OrderIdRun, 5> kWorld3OrderIds{{{"T3_A", 8}, {"T3_B", 8}, {"T3_C", 8}, {"T3_D", 1}, {"T3_E", 1}}};

constexpr std::array<PictureKey, 12> kWorld3PictureKeys{{
    {"t3_egg_upgrade", 2},
    {"t3_bread_upgrade", 2},
    {"t3_steak_upgrade", 2},
    {"t3_fries_upgrade", 2},
    {"t3_pan_cake_upgrade", 2},
    {"t3_pancake_fruits_upgrade", 2},
    {"t3_pancake_icecream_upgrade", 2},
    {"t3_pie_upgrade", 2},
    {"t3_mango_upgrade", 2},
    {"t3_strawberry_upgrade", 2},
    {"t3_shake_upgrade", 2},
    {"t3_ice_cream_upgrade", 2},
}};

// The table index 2 must equal this row's position in the registry, because lookups by table use
// it as a vector index. The 50 levels equal world 2's, so level_ranges_text() puts both worlds in
// one range.
constexpr WorldFacts kWorld3Facts{
    .table = 2,
    .level_scene = "Table3",
    .upgrade_scene = "T3UpgradeScene",
    .level_map = "T3LevelMap",
    .level_count = 50,
    .level_lock = &P::T3Level_Locking,
    .ratings = &P::T3Level_Rating,
    .won_paces = &P::T3Level_Pace,
    .price = {&P::Table3_Unlocked, 2500, 10, 4, "T2DialogueBox", "t2_unlock_now", "t2_unlock_at_xp4"},
    .card = {"BREAKFAST", "Eggs, pancakes, pies and shakes", "restaurant_breakfast_locked", "restaurant_breakfast", "Breakfast"},
    // Rewards do not redraw this map's top bar, so it offers the gems video.
    .map = {"BREAKFAST KITCHEN", "map_background", {0.2f, 0.28f, 0.42f, 1}, {0.95f, 0.8f, 0.4f, 1}, false, false},
    .upgrade_title = "BREAKFAST UPGRADES",
    .upgrade_close_to_map = true,
    .loading = {WorldLoading::kDirect, 10, 11, WorldLoading::kDirect, kWorld3Routes},
    .customers = {{-4.5f, -1.5f, 1.5f, 4.5f}, 1.85f, -7.11f, 8.0f, 4.0, 0.82f},
    .tutorial_levels = {},
    .lessons = {},
    .lesson_openings = {},
    .lesson_flags = {},
    .serving_ends_lessons = {},
    // Levels 1 to 3 give three stars whatever is earned.
    .star_chef_from_level = 4,
    .last_level_dialogue = false,
    .cold_drinks = {},
    .order_ids = kWorld3OrderIds,
    .picture_keys = kWorld3PictureKeys,
};

}  // namespace

const WorldFacts& world3_facts() { return kWorld3Facts; }

}  // namespace game
