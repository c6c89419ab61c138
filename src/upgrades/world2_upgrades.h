/*
 * Binds each upgrade of this world to the preference that stores it and to its rows of steps, then
 * arranges the upgrades into two panels. Data passes through three layers: an array of CardStep
 * rows, a CardTable joining those rows to a Preferences key, and a card name from
 * GAME_UPGRADE_CARD that the slot lists refer to. A new upgrade needs an entry in each layer and a
 * higher count on the slot list that takes it. Everything here is constant; the changing state
 * lives in the preferences.
 */
#pragma once
// The 16 upgrade cards of world 2 (pizza, donuts, soup, drinks, ice cream), unlocked by "T2Level_Locking".
#include <array>

#include "state/preferences.h"
#include "upgrades/card_table.h"
#include "upgrades/upgrade_card.h"

namespace game {

namespace cards {

// The rows run from the first step to the last, as the labels show (2 barrels, then 3), so their
// order carries meaning. The numbers match the members of CardStep by position alone; keep each
// one in its column when adding a row.
inline constexpr std::array<CardStep, 2> kT2BarrelSteps{{
    {600, 8, 12, 2, "2 Barrels"},
    {1200, 12, 16, 3, "3 Barrels"},
}};
// One CardTable type takes arrays of one, two and three rows in this world, so the array itself
// sets how many steps a card has and no count is repeated here.
inline constexpr CardTable kT2Barrel{&Preferences::t2_barrels_update, 1, kT2BarrelSteps};

inline constexpr std::array<CardStep, 2> kT2CapsicumSteps{{
    {600, 0, 60, 2, "price 4 to 6"},
    {800, 0, 100, 3, "price 6 to 8"},
}};
inline constexpr CardTable kT2Capsicum{&Preferences::t2_capsicum_update, 1, kT2CapsicumSteps};

inline constexpr std::array<CardStep, 2> kT2CheeseSteps{{
    {600, 0, 9, 0, "price 5 to 7"},
    {1000, 0, 14, 0, "price 7 to 10"},
}};
// The two steps agree with the highest value 2 that kWorld2PictureKeys gives for t2_cheese_update.
// The same holds for the other nine ingredient cards, so a third row on one of them also concerns
// that list.
inline constexpr CardTable kT2Cheese{&Preferences::t2_cheese_update, 1, kT2CheeseSteps};

inline constexpr std::array<CardStep, 2> kT2DonutFryerSteps{{
    {900, 10, 12, 2, "2 Fryers"},
    {1200, 10, 16, 3, "3 Fryers"},
}};
inline constexpr CardTable kT2DonutFryer{&Preferences::t2_donut_fryer_update, 1, kT2DonutFryerSteps};

// The ranges are plain text: 8 to 10, then 10 to 13, each starting where the one before ended.
// Nothing here derives them from a dish's price, so a price change has to be copied into the label
// by hand.
inline constexpr std::array<CardStep, 2> kT2DonutSteps{{
    {850, 0, 12, 0, "price 8 to 10"},
    {1150, 0, 22, 0, "price 10 to 13"},
}};
inline constexpr CardTable kT2Donut{&Preferences::t2_donut_update, 1, kT2DonutSteps};

inline constexpr std::array<CardStep, 2> kT2DrinkSteps{{
    {900, 0, 12, 0, "price 8 to 10"},
    {1150, 0, 22, 0, "price 10 to 13"},
}};
inline constexpr CardTable kT2Drink{&Preferences::t2_drink_update, 1, kT2DrinkSteps};

// The longest run in this world: three rows whose labels climb from 2 to 4. The array size must
// grow with the rows, since a row beyond it does not compile.
inline constexpr std::array<CardStep, 3> kT2FurnaceSteps{{
    {600, 10, 12, 2, "2 Furncaces"},
    {900, 12, 16, 3, "3 Furncaces"},
    {1200, 16, 22, 3, "4 Furncaces"},
}};
inline constexpr CardTable kT2Furnace{&Preferences::t2_furncae_update, 1, kT2FurnaceSteps};

inline constexpr std::array<CardStep, 2> kT2KetchupSteps{{
    {650, 0, 9, 0, "price 4 to 6"},
    {950, 0, 14, 0, "price 6 to 8"},
}};
inline constexpr CardTable kT2Ketchup{&Preferences::t2_ketchup_update, 1, kT2KetchupSteps};

inline constexpr std::array<CardStep, 2> kT2MushroomSteps{{
    {650, 0, 8, 0, "price 4 to 6"},
    {800, 0, 12, 0, "price 6 to 8"},
}};
inline constexpr CardTable kT2Mushroom{&Preferences::t2_mushroom_update, 1, kT2MushroomSteps};

inline constexpr std::array<CardStep, 2> kT2OlivesSteps{{
    {500, 0, 20, 2, "price 4 to 6"},
    {900, 0, 40, 3, "price 6 to 8"},
}};
inline constexpr CardTable kT2Olives{&Preferences::t2_olives_update, 1, kT2OlivesSteps};

// With a single row the card has nothing further to offer after this step. The round pizza card is
// built the same way.
inline constexpr std::array<CardStep, 1> kT2RectPizzaSteps{{
    {700, 0, 14, 2, "2 Working Plates"},
}};
inline constexpr CardTable kT2RectPizza{&Preferences::t2_rect_pizza_update, 1, kT2RectPizzaSteps};

inline constexpr std::array<CardStep, 1> kT2RoundPizzaSteps{{
    {900, 0, 12, 2, "2 Working Spaces"},
}};
inline constexpr CardTable kT2RoundPizza{&Preferences::t2_round_pizza_update, 1, kT2RoundPizzaSteps};

inline constexpr std::array<CardStep, 2> kT2SausageSteps{{
    {550, 0, 8, 0, "Price 5 to 7"},
    {900, 0, 12, 0, "Price 7 to 9"},
}};
inline constexpr CardTable kT2Sausage{&Preferences::t2_sausage_update, 1, kT2SausageSteps};

inline constexpr std::array<CardStep, 2> kT2SoopSpaceSteps{{
    {850, 8, 12, 2, "2 Soup Spaces"},
    {1200, 10, 16, 3, "3 Soup Spaces"},
}};
inline constexpr CardTable kT2SoopSpace{&Preferences::t2_soop_space_update, 1, kT2SoopSpaceSteps};

inline constexpr std::array<CardStep, 2> kT2SoopSteps{{
    {800, 0, 12, 2, "price 8 to 10"},
    {1000, 0, 22, 0, "price 10 to 13"},
}};
inline constexpr CardTable kT2Soop{&Preferences::t2_soop_update, 1, kT2SoopSteps};

// The player sees this upgrade as "Ice Cream"; the code and the preference call it sweet.
inline constexpr std::array<CardStep, 2> kT2SweetSteps{{
    {850, 0, 9, 0, "price 4 to 6"},
    {1000, 0, 14, 0, "price 6 to 8"},
}};
inline constexpr CardTable kT2Sweet{&Preferences::t2_sweet_update, 1, kT2SweetSteps};

}  // namespace cards

// The slot lists below use these card names, so the declarations stand before them. They sit
// outside namespace cards, which is why each table is written with cards:: in front.
GAME_UPGRADE_CARD(T2BarrelUpgrade, cards::kT2Barrel)
GAME_UPGRADE_CARD(T2CapsicumUpgrade, cards::kT2Capsicum)
GAME_UPGRADE_CARD(T2CheeseUpgrade, cards::kT2Cheese)
GAME_UPGRADE_CARD(T2DonutFryerUpgrade, cards::kT2DonutFryer)
GAME_UPGRADE_CARD(T2DonutUpgrade, cards::kT2Donut)
GAME_UPGRADE_CARD(T2DrinkUpgrade, cards::kT2Drink)
GAME_UPGRADE_CARD(T2FurnaceUpgrade, cards::kT2Furnace)
GAME_UPGRADE_CARD(T2KetchupUpgrade, cards::kT2Ketchup)
GAME_UPGRADE_CARD(T2MushroomUpgrade, cards::kT2Mushroom)
GAME_UPGRADE_CARD(T2OlivesUpgrade, cards::kT2Olives)
GAME_UPGRADE_CARD(T2RectPizzaUpgrade, cards::kT2RectPizza)
GAME_UPGRADE_CARD(T2RoundPizzaUpgrade, cards::kT2RoundPizza)
GAME_UPGRADE_CARD(T2SausageUpgrade, cards::kT2Sausage)
GAME_UPGRADE_CARD(T2SoopSpaceUpgrade, cards::kT2SoopSpace)
GAME_UPGRADE_CARD(T2SoopUpgrade, cards::kT2Soop)
GAME_UPGRADE_CARD(T2SweetUpgrade, cards::kT2Sweet)

// The screen's two panels, in the order the cards are laid out.
inline constexpr std::array<CardSlot, 6> kWorld2KitchenCards{{
    GAME_CARD_SLOT(T2FurnaceUpgrade, "Pizza Oven", "pizza_oven", 1),
    GAME_CARD_SLOT(T2RoundPizzaUpgrade, "Round Pizza Space", "round_pizza_space", 1),
    GAME_CARD_SLOT(T2BarrelUpgrade, "Drink Barrel", "drink_barrel", 1),
    GAME_CARD_SLOT(T2RectPizzaUpgrade, "Rect Pizza Plate", "rect_pizza_plate", 4),
    GAME_CARD_SLOT(T2DonutFryerUpgrade, "Donut Fryer", "donut_fryer", 17),
    GAME_CARD_SLOT(T2SoopSpaceUpgrade, "Soup Space", "soup_space", 21),
}};
// With the six kitchen slots these ten place every card of the world exactly once. The last number
// never falls from one slot to the next, here from 1 up to 30. The string "ice_cream" also appears
// in world 3's list, so it does not identify a card across worlds.
inline constexpr std::array<CardSlot, 10> kWorld2IngredientCards{{
    GAME_CARD_SLOT(T2CheeseUpgrade, "Cheese", "cheese", 1),
    GAME_CARD_SLOT(T2DrinkUpgrade, "Drink", "drink", 1),
    GAME_CARD_SLOT(T2KetchupUpgrade, "Ketchup", "ketchup", 8),
    GAME_CARD_SLOT(T2MushroomUpgrade, "Mushroom", "mushroom", 9),
    GAME_CARD_SLOT(T2OlivesUpgrade, "Olives", "olives", 12),
    GAME_CARD_SLOT(T2DonutUpgrade, "Donut", "donut", 17),
    GAME_CARD_SLOT(T2SoopUpgrade, "Soup", "soup", 21),
    GAME_CARD_SLOT(T2CapsicumUpgrade, "Capsicum", "capsicum", 24),
    GAME_CARD_SLOT(T2SausageUpgrade, "Sausage", "sausage", 25),
    GAME_CARD_SLOT(T2SweetUpgrade, "Ice Cream", "ice_cream", 30),
}};
// Kitchen slots go first and ingredient slots second; both are arrays of CardSlot, so only the
// position tells the panels apart.
inline constexpr WorldCardSlots kWorld2Cards{kWorld2KitchenCards, kWorld2IngredientCards};

}  // namespace game
