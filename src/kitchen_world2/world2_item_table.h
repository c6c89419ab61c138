#pragma once
// Prices, XP, times and availability of the world-2 kitchen by upgrade level. Availability
// is read against "T2Level_Locking", the highest open world-2 level.
#include <array>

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

// A topping: its item row (offered from the "T2Level_Locking" of the row) and how it shows.
struct ToppingRow {
  ItemRow item;
  bool own_picture_by_level;   // shows entry L of its sp_list
  bool deactivated_when_locked;
};

inline constexpr ToppingRow kCheese{{"cheese", &Preferences::t2_cheese_update, {3, 5, 7}, 1, 0}, false, false};
inline constexpr ToppingRow kKetchup{{"ketchup", &Preferences::t2_ketchup_update, {3, 5, 7}, 1, 8}, false, true};
inline constexpr ToppingRow kMushroom{{"mushroom", &Preferences::t2_mushroom_update, {4, 6, 8}, 1, 9}, true, true};
inline constexpr ToppingRow kOlives{{"olives", &Preferences::t2_olives_update, {4, 6, 8}, 1, 12}, true, false};
inline constexpr ToppingRow kCapsicum{{"capsicum", &Preferences::t2_capsicum_update, {5, 7, 9}, 1, 24}, true, false};
inline constexpr ToppingRow kSausage{{"sausage", &Preferences::t2_sausage_update, {4, 6, 8}, 1, 25}, true, false};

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
