#pragma once
// Prices, XP, times and availability of the world-2 kitchen by upgrade level. Availability
// is read against "T2Level_Locking", the highest open world-2 level.
#include <array>
#include <string_view>

#include "kitchen/item_row.h"
#include "state/preferences.h"

namespace game::world2 {

// --- pizzas -------------------------------------------------------------------------------

// An empty pizza base; each topping adds its own price and XP when it is placed.
inline constexpr std::array<int, 2> kPizzaBasePrice{8, 10};  // by the shape's working-space level
inline constexpr int kPizzaBaseXp = 1;
inline constexpr int kRectPizzaAbove = 3;  // rect bases and places exist above this level

struct OvenRow {
  float cooking_time;
  float burning_time;
};
// By "t2_furncae_update" 0..3: a better oven bakes faster and leaves longer before burning.
inline constexpr std::array<OvenRow, 4> kOvenRows{{{7, 4}, {5, 5}, {4, 6}, {3, 7}}};
inline constexpr int kHighestOvenLevel = 3;

// --- toppings -----------------------------------------------------------------------------

enum class ToppingKind { Cheese, Ketchup, Mushroom, Olives, Capsicum, Sausage };

// A topping: its kind, its item row (offered from the "T2Level_Locking" of the row), the
// component it is on each shape of pizza that takes it, and how it shows. The kitchen's
// prices, stations and the bot read the toppings from these rows.
struct ToppingRow {
  ToppingKind kind;
  ItemRow item;
  const char* round_id;  // on a round pizza; null: round pizzas take none
  const char* rect_id;   // on a rect pizza; null: rect pizzas take none
  bool own_picture_by_level;   // shows entry L of its sp_list
  bool deactivated_when_locked;
};

inline constexpr ToppingRow kCheese{
    ToppingKind::Cheese, {"cheese", &Preferences::t2_cheese_update, {3, 5, 7}, 1, 0}, "cheese", "cheese_rect", false, false};
inline constexpr ToppingRow kKetchup{
    ToppingKind::Ketchup, {"ketchup", &Preferences::t2_ketchup_update, {3, 5, 7}, 1, 8}, "ketchup", "ketchup_rect", false, true};
inline constexpr ToppingRow kMushroom{
    ToppingKind::Mushroom, {"mushroom", &Preferences::t2_mushroom_update, {4, 6, 8}, 1, 9}, nullptr, "mushroom", true, true};
inline constexpr ToppingRow kOlives{
    ToppingKind::Olives, {"olives", &Preferences::t2_olives_update, {4, 6, 8}, 1, 12}, "olives", nullptr, true, false};
inline constexpr ToppingRow kCapsicum{
    ToppingKind::Capsicum, {"capsicum", &Preferences::t2_capsicum_update, {5, 7, 9}, 1, 24}, nullptr, "capsicum", true, false};
inline constexpr ToppingRow kSausage{
    ToppingKind::Sausage, {"sausage", &Preferences::t2_sausage_update, {4, 6, 8}, 1, 25}, "sausage", nullptr, true, false};
// Every topping, in the order a pizza's toppings are looked at (its kinds' order).
inline constexpr std::array<const ToppingRow*, 6> kToppings{&kCheese, &kKetchup, &kMushroom, &kOlives, &kCapsicum, &kSausage};

// The topping whose component `id` is on either shape, or null.
constexpr const ToppingRow* topping_of_component(std::string_view id) {
  for (const ToppingRow* row : kToppings)
    if ((row->round_id && id == row->round_id) || (row->rect_id && id == row->rect_id)) return row;
  return nullptr;
}

// --- donuts, soup, drinks, ice cream --------------------------------------------------------

inline constexpr int kSideXp = 2;
inline constexpr std::array<int, 3> kDonutPrice{8, 10, 13};
inline constexpr std::array<int, 3> kSoopPrice{8, 10, 13};
inline constexpr std::array<int, 3> kDrinkPrice{8, 10, 13};
inline constexpr std::array<int, 3> kIceCreamPrice{4, 6, 8};
inline constexpr std::array<float, 3> kSoopReadyTime{7, 5, 3};
inline constexpr std::array<float, 3> kDrinkReadyTime{7, 5, 3};

inline constexpr float kFryerCookSeconds = 6;  // a donut in its fryer, at every upgrade
inline constexpr int kDonutsAbove = 16;    // donuts, fryers and donut plates
inline constexpr int kSoopAbove = 20;      // the soup maker
inline constexpr int kIceCreamFrom = 30;   // the ice cream (from, not above)

}  // namespace game::world2
