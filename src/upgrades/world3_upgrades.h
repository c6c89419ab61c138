/*
 * Supplies the breakfast world's upgrade steps and decides on which panel, and at which place,
 * each upgrade sits. Every table has exactly two rows and passes 2 where the world 2 tables pass
 * 1, the same values as the table indexes of the two worlds. Rows feed a CardTable, the table
 * feeds a card declaration, and kWorld3Cards gathers the declared cards, so changing a step's
 * numbers touches only its row. Kitchen upgrades have a non-zero second number in their rows;
 * ingredient upgrades have 0 there.
 */
#pragma once
// The 20 upgrade cards of world 3 (eggs, pancakes, pies, shakes, ice cream), unlocked by "T3Level_Locking".
#include <array>

#include "state/preferences.h"
#include "upgrades/card_table.h"
#include "upgrades/upgrade_card.h"

namespace game {

namespace cards {

// Shown to the player as "Toast". The labels join at 7 (5 to 7, then 7 to 9), so a new end for the
// first row must also become the start of the second.
inline constexpr std::array<CardStep, 2> kT3BreadSteps{{
    {600, 0, 13, 2, "price 5 to 7"},
    {800, 0, 22, 3, "price 7 to 9"},
}};
inline constexpr CardTable kT3Bread{&Preferences::t3_bread_upgrade, 2, kT3BreadSteps};

// Both rows carry the same label, so the text does not tell the steps apart; only their position
// and numbers do.
inline constexpr std::array<CardStep, 2> kT3CakePlatesSteps{{
    {450, 13, 12, 2, "More Plates"},
    {650, 23, 22, 3, "More Plates"},
}};
// Three pancake preferences have similar names: this one is for the plates, t3_pan_cake_upgrade is
// for the pancake's price and t3_pan_cake_space_upgrade is for the griddle.
inline constexpr CardTable kT3CakePlates{&Preferences::t3_pan_cake_plate_upgrade, 2, kT3CakePlatesSteps};

inline constexpr std::array<CardStep, 2> kT3EggPlatesSteps{{
    {500, 12, 12, 2, "More Plates"},
    {600, 22, 22, 3, "More Plates"},
}};
inline constexpr CardTable kT3EggPlates{&Preferences::t3_egg_plate_spaces_upgrade, 2, kT3EggPlatesSteps};

// Egg, pancake and pie share the labels 8 to 10 and 10 to 12, yet each has its own preference, so
// one can advance without the others.
inline constexpr std::array<CardStep, 2> kT3EggSteps{{
    {800, 0, 13, 2, "price 8 to 10"},
    {1000, 0, 22, 3, "price 10 to 12"},
}};
inline constexpr CardTable kT3Egg{&Preferences::t3_egg_upgrade, 2, kT3EggSteps};

inline constexpr std::array<CardStep, 2> kT3FriesSteps{{
    {600, 0, 9, 2, "price 4 to 6"},
    {800, 0, 13, 3, "price 6 to 8"},
}};
inline constexpr CardTable kT3Fries{&Preferences::t3_fries_upgrade, 2, kT3FriesSteps};

// These labels count down where price labels count up: a ready time of 7 becomes 5, then 3. The
// blender, griddle, pie oven and ice cream fridge follow the same run.
inline constexpr std::array<CardStep, 2> kT3FryingPanSteps{{
    {600, 12, 12, 2, "Ready Time 7 to 5"},
    {800, 22, 22, 3, "Ready Time 5 to 3"},
}};
// The frying pan is stored under t3_egg_pans_spaces_upgrade, while the egg plates use
// t3_egg_plate_spaces_upgrade. The two are easily swapped, and each must stay with its own steps.
inline constexpr CardTable kT3FryingPan{&Preferences::t3_egg_pans_spaces_upgrade, 2, kT3FryingPanSteps};

// The label steps are uneven: 9 to 11 adds 2, while 11 to 14 adds 3, so the second row cannot be
// worked out by repeating the first. The shake card has the same labels.
inline constexpr std::array<CardStep, 2> kT3IceCreamSteps{{
    {1000, 0, 9, 2, "price 9 to 11"},
    {1200, 0, 13, 3, "price 11 to 14"},
}};
inline constexpr CardTable kT3IceCream{&Preferences::t3_ice_cream_upgrade, 2, kT3IceCreamSteps};

inline constexpr std::array<CardStep, 2> kT3IceCreampaceSteps{{
    {700, 13, 13, 2, "Ready Time 7 to 5"},
    {900, 24, 23, 3, "Ready Time 5 to 3"},
}};
// Ice cream has three tables with separate preferences: this one for the fridge's ready time,
// kT3IceCream for the price of the dish, and kT3PanCakeIceCream for the price on the "Pancake Ice
// Cream" card.
inline constexpr CardTable kT3IceCreampace{&Preferences::t3_icecream_spaces_upgrade, 2, kT3IceCreampaceSteps};

inline constexpr std::array<CardStep, 2> kT3MangoSteps{{
    {550, 0, 8, 2, "price 4 to 6"},
    {750, 0, 13, 3, "price 6 to 8"},
}};
inline constexpr CardTable kT3Mango{&Preferences::t3_mango_upgrade, 2, kT3MangoSteps};

// Pancake fruits, mango and strawberry share their labels but not their first numbers: 550 and 850
// here, 550 and 750 for mango, 650 and 750 for strawberry. Keep these differences when editing one
// of them.
inline constexpr std::array<CardStep, 2> kT3PanCakeFruitSteps{{
    {550, 0, 8, 2, "price 4 to 6"},
    {850, 0, 13, 3, "price 6 to 8"},
}};
inline constexpr CardTable kT3PanCakeFruit{&Preferences::t3_pancake_fruits_upgrade, 2, kT3PanCakeFruitSteps};

inline constexpr std::array<CardStep, 2> kT3PanCakeIceCreamSteps{{
    {600, 0, 9, 2, "price 4 to 6"},
    {800, 0, 14, 3, "price 6 to 8"},
}};
inline constexpr CardTable kT3PanCakeIceCream{&Preferences::t3_pancake_icecream_upgrade, 2, kT3PanCakeIceCreamSteps};

inline constexpr std::array<CardStep, 2> kT3PanCakeSpaceSteps{{
    {600, 11, 13, 2, "Ready Time 7 to 5"},
    {800, 21, 23, 3, "Ready Time 5 to 3"},
}};
// The player sees this card as "Griddle"; the code calls it a pancake space.
inline constexpr CardTable kT3PanCakeSpace{&Preferences::t3_pan_cake_space_upgrade, 2, kT3PanCakeSpaceSteps};

inline constexpr std::array<CardStep, 2> kT3PanCakeSteps{{
    {800, 0, 13, 2, "price 8 to 10"},
    {1000, 0, 22, 3, "price 10 to 12"},
}};
inline constexpr CardTable kT3PanCake{&Preferences::t3_pan_cake_upgrade, 2, kT3PanCakeSteps};

inline constexpr std::array<CardStep, 2> kT3PieCreamSteps{{
    {600, 0, 9, 2, "price 4 to 6"},
    {800, 0, 14, 3, "price 6 to "},
}};
inline constexpr CardTable kT3PieCream{&Preferences::t3_pie_cream_upgrade, 2, kT3PieCreamSteps};

inline constexpr std::array<CardStep, 2> kT3PieSpaceSteps{{
    {650, 12, 13, 2, "Ready Time 7 to 5"},
    {850, 20, 23, 3, "Ready Time 5 to 3"},
}};
inline constexpr CardTable kT3PieSpace{&Preferences::t3_pie_spaces_upgrade, 2, kT3PieSpaceSteps};

inline constexpr std::array<CardStep, 2> kT3PieSteps{{
    {800, 0, 12, 2, "price 8 to 10"},
    {1000, 0, 22, 3, "price 10 to 12"},
}};
inline constexpr CardTable kT3Pie{&Preferences::t3_pie_upgrade, 2, kT3PieSteps};

inline constexpr std::array<CardStep, 2> kT3ShakeSteps{{
    {1000, 0, 8, 2, "price 9 to 11"},
    {1200, 0, 14, 3, "price 11 to 14"},
}};
inline constexpr CardTable kT3Shake{&Preferences::t3_shake_upgrade, 2, kT3ShakeSteps};

// The slot list shows this card as "Blender", so a search for that word finds the slot and not
// these steps.
inline constexpr std::array<CardStep, 2> kT3ShakespaceSteps{{
    {700, 12, 13, 2, "Ready time 7 to 5"},
    {900, 21, 23, 3, "Ready time 5 to 3"},
}};
inline constexpr CardTable kT3Shakespace{&Preferences::t3_shake_spaces_upgrade, 2, kT3ShakespaceSteps};

inline constexpr std::array<CardStep, 2> kT3SteakSteps{{
    {600, 0, 9, 2, "price 4 to 6"},
    {800, 0, 13, 3, "price 6 to 8"},
}};
inline constexpr CardTable kT3Steak{&Preferences::t3_steak_upgrade, 2, kT3SteakSteps};

inline constexpr std::array<CardStep, 2> kT3StrawberrySteps{{
    {650, 0, 8, 2, "price 4 to 6"},
    {750, 0, 13, 3, "price 6 to 8"},
}};
inline constexpr CardTable kT3Strawberry{&Preferences::t3_strawberry_upgrade, 2, kT3StrawberrySteps};

}  // namespace cards

// One line for each of the twenty tables. A declared card that is in neither slot list would not
// reach kWorld3Cards.
GAME_UPGRADE_CARD(T3BreadUpgrade, cards::kT3Bread)
GAME_UPGRADE_CARD(T3CakePlatesUpgrade, cards::kT3CakePlates)
GAME_UPGRADE_CARD(T3EggPlatesUpgrade, cards::kT3EggPlates)
GAME_UPGRADE_CARD(T3EggUpgrade, cards::kT3Egg)
GAME_UPGRADE_CARD(T3FriesUpgrade, cards::kT3Fries)
GAME_UPGRADE_CARD(T3FryingPanUpgrade, cards::kT3FryingPan)
GAME_UPGRADE_CARD(T3IceCreamUpgrade, cards::kT3IceCream)
GAME_UPGRADE_CARD(T3IceCreampaceUpgrade, cards::kT3IceCreampace)
GAME_UPGRADE_CARD(T3MangoUpgrade, cards::kT3Mango)
GAME_UPGRADE_CARD(T3PanCakeFruitUpgrade, cards::kT3PanCakeFruit)
GAME_UPGRADE_CARD(T3PanCakeIceCreamUpgrade, cards::kT3PanCakeIceCream)
GAME_UPGRADE_CARD(T3PanCakeSpaceUpgrade, cards::kT3PanCakeSpace)
GAME_UPGRADE_CARD(T3PanCakeUpgrade, cards::kT3PanCake)
GAME_UPGRADE_CARD(T3PieCreamUpgrade, cards::kT3PieCream)
GAME_UPGRADE_CARD(T3PieSpaceUpgrade, cards::kT3PieSpace)
GAME_UPGRADE_CARD(T3PieUpgrade, cards::kT3Pie)
GAME_UPGRADE_CARD(T3ShakeUpgrade, cards::kT3Shake)
GAME_UPGRADE_CARD(T3ShakespaceUpgrade, cards::kT3Shakespace)
GAME_UPGRADE_CARD(T3SteakUpgrade, cards::kT3Steak)
GAME_UPGRADE_CARD(T3StrawberryUpgrade, cards::kT3Strawberry)

// The screen's two panels, in the order the cards are laid out.
inline constexpr std::array<CardSlot, 7> kWorld3KitchenCards{{
    GAME_CARD_SLOT(T3FryingPanUpgrade, "Frying Pan", "frying_pan", 1),
    GAME_CARD_SLOT(T3EggPlatesUpgrade, "Egg Plates", "egg_plates", 1),
    GAME_CARD_SLOT(T3ShakespaceUpgrade, "Blender", "blender", 1),
    GAME_CARD_SLOT(T3PanCakeSpaceUpgrade, "Griddle", "griddle", 18),
    GAME_CARD_SLOT(T3CakePlatesUpgrade, "Pancake Plates", "pancake_plates", 18),
    GAME_CARD_SLOT(T3PieSpaceUpgrade, "Pie Oven", "t3_pie_oven", 18),
    GAME_CARD_SLOT(T3IceCreampaceUpgrade, "Ice Cream Fridge", "ice_cream_fridge", 25),
}};
// These thirteen and the seven kitchen slots account for all twenty cards. The last number climbs
// from 1 to 30 without falling, so a new slot belongs where that order holds, and the array's
// count must rise with it.
inline constexpr std::array<CardSlot, 13> kWorld3IngredientCards{{
    GAME_CARD_SLOT(T3EggUpgrade, "Egg", "egg", 1),
    GAME_CARD_SLOT(T3ShakeUpgrade, "Shake", "shake", 1),
    GAME_CARD_SLOT(T3PanCakeUpgrade, "Pancake", "pancake", 4),
    GAME_CARD_SLOT(T3PieUpgrade, "Pie", "pie", 8),
    GAME_CARD_SLOT(T3BreadUpgrade, "Toast", "toast", 9),
    GAME_CARD_SLOT(T3SteakUpgrade, "Steak", "steak", 10),
    GAME_CARD_SLOT(T3PanCakeFruitUpgrade, "Pancake Fruits", "pancake_fruits", 15),
    GAME_CARD_SLOT(T3MangoUpgrade, "Mango", "mango", 19),
    GAME_CARD_SLOT(T3StrawberryUpgrade, "Strawberry", "strawberry", 20),
    GAME_CARD_SLOT(T3IceCreamUpgrade, "Ice Cream", "ice_cream", 24),
    GAME_CARD_SLOT(T3FriesUpgrade, "Fries", "fries", 26),
    GAME_CARD_SLOT(T3PanCakeIceCreamUpgrade, "Pancake Ice Cream", "pancake_ice_cream", 28),
    GAME_CARD_SLOT(T3PieCreamUpgrade, "Pie Cream", "pie_cream", 30),
}};
// Takes 7 and 13 slots where kWorld2Cards takes 6 and 10, so the panel sizes follow from the
// arrays and are not fixed by the type.
inline constexpr WorldCardSlots kWorld3Cards{kWorld3KitchenCards, kWorld3IngredientCards};

}  // namespace game
