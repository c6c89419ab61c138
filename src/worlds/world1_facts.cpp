/*
 * Fills the first row of the world registry with constant tables and hands it out by reference.
 * The arrays come first because the row only points at them through spans, which is why they have
 * static storage. The lesson tables work together: a step starts while its flag is 0 and raises it
 * as the hint appears, a served dish can end a hint, and the lesson flags hold the values that
 * count as finished.
 */
#include "state/preferences.h"
#include "worlds/builtin_worlds.h"

namespace game {
namespace {

using P = Preferences;
using Route = LoadingRoute;

// The loading entry below uses 2, 6, 3 and 1, so each of those needs a row here. For example, a
// won level's next button uses 3, which leads to the upgrade screen with an advert. The other two
// worlds use 7 to 11, so no number repeats.
constexpr std::array<LoadingRoute, 6> kWorld1Routes{{
    {0, Route::To::Upgrade, false},
    {1, Route::To::Map, true},
    {2, Route::To::Level, false},
    {3, Route::To::Upgrade, true},
    {4, Route::To::Map, true},
    {6, Route::To::Level, true},
}};

// The same seven levels appear in kWorld1LessonFlags; a lesson moved to another level has to
// change in both.
constexpr std::array<int, 7> kWorld1LessonLevels = {1, 4, 8, 9, 11, 12, 18};

// Each condition tests one flag only, so while the three kebab flags are 0 all three "T1_A1" rows
// hold, and the conditions alone do not choose between them. Showing the kebab drag hint sets
// tut_kababTap to 2 and tut_kababDrag to 1.
constexpr std::array<LessonStep, 12> kWorld1Lessons{{
    {"T1_A1", {{{&P::tut_kababTap, 0}}}, {{{&P::tut_kababTap, 1}}}, Hint::Tap, 0, 0, ""},
    {"T1_A1", {{{&P::tut_kababDrag, 0}}}, {{{&P::tut_kababTap, 2}, {&P::tut_kababDrag, 1}}}, Hint::Drag, 1, 2, ""},
    {"T1_A1", {{{&P::tut_orderServe, 0}}}, {{{&P::tut_kababDrag, 2}, {&P::tut_orderServe, 1}}}, Hint::Drag, 2, 3, ""},
    {"T1_C1", {{{&P::tut_coffee, 0}}}, {{{&P::tut_coffee, 1}}}, Hint::Text, 4, 0, "Darg COLD DRINK to Customer"},
    {"T1_B1", {{{&P::tut_tikkaTap, 0}}}, {{{&P::tut_tikkaTap, 1}}}, Hint::Tap, 5, 0, ""},
    {"T1_B1", {{{&P::tut_tikkaDrag, 0}}}, {{{&P::tut_tikkaTap, 2}, {&P::tut_tikkaDrag, 1}}}, Hint::Drag, 6, 7, ""},
    {"T1_A2", {{{&P::tut_salad1, 0}}}, {{{&P::tut_salad1, 1}}}, Hint::Text, 8, 0, "Now you have SALAD to add in Kabab"},
    {"T1_A3", {{{&P::tut_sause1, 0}}}, {{{&P::tut_sause1, 1}}}, Hint::Text, 9, 0, "Now you have SAUCE to add in Kabab"},
    {"T1_B2", {{{&P::tut_salad2, 0}}}, {{{&P::tut_salad2, 1}}}, Hint::Text, 10, 0, "Now you have BBQ SALAD to add in BBQ"},
    {"T1_B3", {{{&P::tut_sause2, 0}}}, {{{&P::tut_sause2, 1}}}, Hint::Text, 11, 0, "Now you have BBQ SAUCE to add in BBQ"},
    {"T1_D1", {{{&P::tut_pie, 0}}}, {{{&P::tut_pie, 1}}}, Hint::Text, 12, 0, "Now you have PIE to Serve"},
    {"BinTut", {{{&P::tut_bin, 0}}}, {{{&P::tut_bin, 1}}}, Hint::Text, 13, 0, "Drag Burnt Item to Dustbin"},
}};

// Level 1 opens as the kebab lesson in this world only; level 4 waits for the tikka lesson in
// any world that has it as a tutorial level.
constexpr std::array<LessonOpening, 2> kWorld1Openings{{
    {1, &P::tut_orderServe, LessonOpening::Kind::Lesson, true},
    {4, &P::tut_tikkaDrag, LessonOpening::Kind::HoldForLesson, false},
}};

// The rows leave out the last value, so `passed` takes its default of 2.
constexpr std::array<LessonFlag, 11> kWorld1LessonFlags{{
    {1, &P::tut_kababTap},
    {1, &P::tut_kababDrag},
    {1, &P::tut_orderServe},
    {1, &P::tut_coffee},
    {4, &P::tut_tikkaTap},
    {4, &P::tut_tikkaDrag},
    {8, &P::tut_salad2},
    {9, &P::tut_sause2},
    {11, &P::tut_salad1},
    {12, &P::tut_sause1},
    {18, &P::tut_pie},
}};

// The steps above leave tut_orderServe at 1; this row moves it to 2, the value its lesson flag
// expects.
constexpr std::array<ServingEndsLesson, 1> kWorld1ServingEnds{{{&P::tut_orderServe, 1, 2}}};
constexpr std::array<const char*, 1> kWorld1ColdDrinks{"T1_C1"};

// Gives ten ids, T1_A1 to T1_A4 first. The cold drink "T1_C1" comes from the third run.
constexpr std::array<OrderIdRun, 4> kWorld1OrderIds{{{"T1_A", 4}, {"T1_B", 4}, {"T1_C", 1}, {"T1_D", 1}}};

constexpr std::array<PictureKey, 8> kWorld1PictureKeys{{
    {"coffee_update", 2},
    {"pie_update", 2},
    {"kabab_update", 2},
    {"bbq_update", 2},
    {"salad1_update", 2},
    {"salad2_update", 2},
    {"sause1_update", 2},
    {"sause2_update", 2},
}};

// The null open flag makes bought() true and is_for_sale() false, so the zero prices do not matter
// for either. Designated initializers must keep the order in which WorldFacts declares its
// members.
constexpr WorldFacts kWorld1Facts{
    .table = 0,
    .level_scene = "GamePlay",
    .upgrade_scene = "UpgradeScene",
    .level_map = "LevelMap",
    .level_count = 40,
    .level_lock = &P::Level_Locking,
    .ratings = &P::Level_Rating,
    .won_paces = &P::Level_Pace,
    .price = {nullptr, 0, 0, 0, nullptr, nullptr, nullptr},
    .card = {"KEBAB & BBQ", "Kebabs, tikka, BBQ and coffee", "restaurant_kebab", "restaurant_kebab", "Kebab & BBQ"},
    .map = {"KEBAB & BBQ STREET", "map_background", {0.36f, 0.22f, 0.13f, 1}, {0.75f, 0.55f, 0.35f, 1}, true, true},
    .upgrade_title = "KEBAB & BBQ UPGRADES",
    .upgrade_close_to_map = false,
    .loading = {2, 6, 3, 1, kWorld1Routes},
    // World 1's customers walk at 2 units per second.
    .customers = {{-4.5f, -1.5f, 1.5f, 4.5f}, 2.0f, -7.11f, 8.0f, 2.0, 0.562f},
    .tutorial_levels = kWorld1LessonLevels,
    .lessons = kWorld1Lessons,
    .lesson_openings = kWorld1Openings,
    .lesson_flags = kWorld1LessonFlags,
    .serving_ends_lessons = kWorld1ServingEnds,
    .star_chef_from_level = 1,
    .last_level_dialogue = true,
    .cold_drinks = kWorld1ColdDrinks,
    .order_ids = kWorld1OrderIds,
    .picture_keys = kWorld1PictureKeys,
};

}  // namespace

const WorldFacts& world1_facts() { return kWorld1Facts; }

}  // namespace game
