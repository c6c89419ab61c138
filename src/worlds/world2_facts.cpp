/*
 * Describes the pizzeria as one constant row, with a four-step pizza lesson and a drink lesson
 * that both belong to level 1. The lesson steps push a chain of flags forward, the lesson flags
 * repeat the chain's final values, and the serving rows hide the hand without changing a flag.
 * These three tables must agree, or a save set up for a later level would start with different
 * values from one that was played through.
 */
#include "state/preferences.h"
#include "worlds/builtin_worlds.h"

namespace game {
namespace {

using P = Preferences;
using Route = LoadingRoute;

// The loading entry uses only 9 for a replay and 7 for the next level; its other two entries are
// kDirect and need no row here.
constexpr std::array<LoadingRoute, 3> kWorld2Routes{{
    {7, Route::To::Upgrade, false},
    {8, Route::To::Map, true},
    {9, Route::To::Level, true},
}};

constexpr std::array<int, 1> kWorld2LessonLevels = {1};  // the pizza lesson

// Each pizza step also moves the earlier flags on: the tap flag goes 1, 2, 3, 4, cheese 1, 2, 3,
// the stove 1, 2 and the customer 1. The stove step waits for cheese at 1 and the customer step
// for the stove at 1, which keeps them in order. The fourth row fills all four change slots, so it
// has no null at the end and a reader must also stop at the array's size.
constexpr std::array<LessonStep, 5> kWorld2Lessons{{
    {"T2_A1", {{{&P::T2_tutround_pizza_tap, 0}}}, {{{&P::T2_tutround_pizza_tap, 1}}}, Hint::Tap, 0, 0, ""},
    {"T2_A1",
     {{{&P::T2_tut_cheese_drag, 0}}},
     {{{&P::T2_tutround_pizza_tap, 2}, {&P::T2_tut_cheese_drag, 1}}},
     Hint::Drag, 1, 2, ""},
    {"T2_A1",
     {{{&P::T2_tut_round_pizza_drag_stove, 0}, {&P::T2_tut_cheese_drag, 1}}},
     {{{&P::T2_tutround_pizza_tap, 3}, {&P::T2_tut_cheese_drag, 2}, {&P::T2_tut_round_pizza_drag_stove, 1}}},
     Hint::Drag, 2, 3, ""},
    {"T2_A1",
     {{{&P::T2_tut_round_pizza_drag_customer, 0}, {&P::T2_tut_round_pizza_drag_stove, 1}}},
     {{{&P::T2_tutround_pizza_tap, 4},
       {&P::T2_tut_cheese_drag, 3},
       {&P::T2_tut_round_pizza_drag_stove, 2},
       {&P::T2_tut_round_pizza_drag_customer, 1}}},
     Hint::Drag, 3, 4, ""},
    {"T2_C1", {{{&P::T2_tut_drink_drag, 0}}}, {{{&P::T2_tut_drink_drag, 1}}}, Hint::Drag, 5, 6, ""},
}};

// The pizza lesson opens level 1 of any world whose level 1 is a tutorial level.
constexpr std::array<LessonOpening, 1> kWorld2Openings{{
    {1, &P::T2_tutround_pizza_tap, LessonOpening::Kind::Lesson, false},
}};

// The pizza lesson leaves its four steps at these values; the drink lesson ends showing.
constexpr std::array<LessonFlag, 5> kWorld2LessonFlags{{
    {1, &P::T2_tutround_pizza_tap, 4},
    {1, &P::T2_tut_cheese_drag, 3},
    {1, &P::T2_tut_round_pizza_drag_stove, 2},
    {1, &P::T2_tut_round_pizza_drag_customer, 1},
    {1, &P::T2_tut_drink_drag, 1},
}};

// With kKeep both flags stay at 1, the value kWorld2LessonFlags gives for them, so these rows
// still match after the dish has been taken.
constexpr std::array<ServingEndsLesson, 2> kWorld2ServingEnds{{
    {&P::T2_tut_round_pizza_drag_customer, 1, ServingEndsLesson::kKeep},
    {&P::T2_tut_drink_drag, 1, ServingEndsLesson::kKeep},
}};
constexpr std::array<const char*, 1> kWorld2ColdDrinks{"T2_C1"};

// The runs give 8 + 8 + 4 = 20 ids, from T2_A1 to T2_F1. Matching follows this order, so moving a
// run changes which id comes first.
constexpr std::array<OrderIdRun, 6> kWorld2OrderIds{{
    {"T2_A", 8}, {"T2_B", 8}, {"T2_C", 1}, {"T2_D", 1}, {"T2_E", 1}, {"T2_F", 1},
}};

constexpr std::array<PictureKey, 10> kWorld2PictureKeys{{
    {"t2_cheese_update", 2},
    {"t2_ketchup_update", 2},
    {"t2_sausage_update", 2},
    {"t2_olives_update", 2},
    {"t2_mushroom_update", 2},
    {"t2_capsicum_update", 2},
    {"t2_donut_update", 2},
    {"t2_soop_update", 2},
    {"t2_drink_update", 2},
    {"t2_sweet_update", 2},
}};

constexpr WorldFacts kWorld2Facts{
    .table = 1,
    .level_scene = "PizzaTable",
    .upgrade_scene = "T2UpgradeScene",
    .level_map = "T2LevelMap",
    .level_count = 50,
    .level_lock = &P::T2Level_Locking,
    .ratings = &P::T2Level_Rating,
    .won_paces = &P::T2Level_Pace,
    .price = {&P::Table2_Unlocked, 2500, 10, 4, "T3DialogueBox", "t3_unlock_now", "t3_unlock_at_xp4"},
    .card = {"PIZZERIA", "Pizza, donuts, soup and ice cream", "restaurant_pizzeria_locked", "restaurant_pizzeria", "Pizzeria"},
    .map = {"PIZZERIA", "map_background", {0.2f, 0.32f, 0.18f, 1}, {0.8f, 0.35f, 0.3f, 1}, true, false},
    .upgrade_title = "PIZZERIA UPGRADES",
    .upgrade_close_to_map = false,
    .loading = {WorldLoading::kDirect, 9, 7, WorldLoading::kDirect, kWorld2Routes},
    // The customers stand a little lower than world 1's, so an order bubble popping in (it
    // overshoots its size for a moment) stays clear of the top bar.
    .customers = {{-4.5f, -1.5f, 1.5f, 4.5f}, 1.85f, -7.11f, 8.0f, 4.0, 0.82f},
    .tutorial_levels = kWorld2LessonLevels,
    .lessons = kWorld2Lessons,
    .lesson_openings = kWorld2Openings,
    .lesson_flags = kWorld2LessonFlags,
    .serving_ends_lessons = kWorld2ServingEnds,
    .star_chef_from_level = 1,
    .last_level_dialogue = false,
    .cold_drinks = kWorld2ColdDrinks,
    .order_ids = kWorld2OrderIds,
    .picture_keys = kWorld2PictureKeys,
};

}  // namespace

const WorldFacts& world2_facts() { return kWorld2Facts; }

}  // namespace game
