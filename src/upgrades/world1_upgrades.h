/*
 * Holds the card data of one world as compile-time constants. Each card is built up in stages: its
 * steps, a table tying them to a saved level, a component class bound to that table, and a slot
 * giving title, picture and unlock level. The upgrade screen and the shop offers work from the
 * same tables, so a changed price reaches both.
 */
#pragma once
// The 13 upgrade cards of world 1 (kebab and BBQ), unlocked by "Level_Locking".
#include <array>

#include "state/preferences.h"
#include "upgrades/card_table.h"
#include "upgrades/upgrade_card.h"

namespace game {

namespace cards {

// Fields are coins, gems, XP, quantity and advantage text, and the row index is the stored level
// that buys it. Level 0 pays 300 coins for 60 XP, level 1 pays 850 for 100 XP, and level 2 is past
// the end and shows MAX.
inline constexpr std::array<CardStep, 2> kBbqPlateSteps{{
    {300, 0, 60, 2, "2 Plates"},
    {850, 0, 100, 3, "3 Plates"},
}};
// The 0 is the table index of world 1. The table only views the steps array, so the array must
// have static storage.
inline constexpr CardTable kBbqPlate{&Preferences::bbqPlateUpdate, 0, kBbqPlateSteps};

// The advantage text is for display: editing it changes the card's wording, not a cooking time.
inline constexpr std::array<CardStep, 2> kBbqStoveSteps{{
    {350, 0, 60, 2, "Cooking Time 8 to 5"},
    {1000, 0, 100, 3, "Cooking Time 5 to 3"},
}};
inline constexpr CardTable kBbqStove{&Preferences::bbqStoveUpdate, 0, kBbqStoveSteps};

inline constexpr std::array<CardStep, 2> kBbqSteps{{
    {300, 0, 40, 2, "price 5 to 7"},
    {700, 0, 70, 3, "price 7 to 9"},
}};
inline constexpr CardTable kBbq{&Preferences::bbq_Update, 0, kBbqSteps};

inline constexpr std::array<CardStep, 2> kCoffeeMachineSteps{{
    {400, 0, 60, 2, "price 6 to 8"},
    {1100, 0, 100, 3, "price 6 to 10"},
}};
inline constexpr CardTable kCoffeeMachine{&Preferences::coffeeUpdate, 0, kCoffeeMachineSteps};

inline constexpr std::array<CardStep, 2> kKababPlateSteps{{
    {250, 0, 60, 2, "2 Plates"},
    {820, 0, 120, 3, "3 Plates"},
}};
// Each table needs a preference of its own; two cards sharing one would raise each other's level.
inline constexpr CardTable kKababPlate{&Preferences::kababPlateUpdate, 0, kKababPlateSteps};

inline constexpr std::array<CardStep, 2> kKababStoveSteps{{
    {300, 0, 60, 2, "Cooking Time 8 to 5"},
    {980, 0, 100, 3, "Cooking Time 5 to 3"},
}};
inline constexpr CardTable kKababStove{&Preferences::kababStoveUpdate, 0, kKababStoveSteps};

inline constexpr std::array<CardStep, 2> kKababSteps{{
    {300, 0, 40, 2, "Price 5 to 7"},
    {700, 0, 70, 3, "Price 7 to 9"},
}};
inline constexpr CardTable kKabab{&Preferences::kabab_Update, 0, kKababSteps};

// Both steps together cost 400 + 1100 = 1500 coins and give 160 XP. Reordering or removing rows
// changes what an already saved level means.
inline constexpr std::array<CardStep, 2> kPieOvenSteps{{
    {400, 0, 60, 2, "price 6 to 8"},
    {1100, 0, 100, 3, "price 8 to 10"},
}};
inline constexpr CardTable kPieOven{&Preferences::PieUpdate, 0, kPieOvenSteps};

inline constexpr std::array<CardStep, 2> kSalad1Steps{{
    {250, 0, 20, 2, "price 2 to 4"},
    {550, 0, 40, 3, "price 4 to 6"},
}};
inline constexpr CardTable kSalad1{&Preferences::salad1_Update, 0, kSalad1Steps};

inline constexpr std::array<CardStep, 2> kSalad2Steps{{
    {250, 0, 20, 2, "price 2 to 4"},
    {550, 0, 20, 3, "price 4 to 6"},
}};
inline constexpr CardTable kSalad2{&Preferences::salad2_Update, 0, kSalad2Steps};

inline constexpr std::array<CardStep, 2> kSause1Steps{{
    {200, 0, 20, 2, "price 2 to 3"},
    {500, 0, 40, 3, "price 3 to 5"},
}};
inline constexpr CardTable kSause1{&Preferences::sause1_Update, 0, kSause1Steps};

inline constexpr std::array<CardStep, 2> kSause2Steps{{
    {200, 0, 20, 2, "price 2 to 3"},
    {500, 0, 40, 3, "price 3 to 5"},
}};
// Gem prices are 0 throughout this world, so its cards are paid for in coins alone.
inline constexpr CardTable kSause2{&Preferences::sause2_Update, 0, kSause2Steps};

// Burners are ranked 1 and 2: each step opens one more (the quantity is the burners open after it).
inline constexpr std::array<CardStep, 2> kSteamerSteps{{
    {200, 0, 20, 1, "1 Keep-warm Burner"},
    {500, 0, 40, 2, "2 Keep-warm Burners"},
}};
inline constexpr CardTable kSteamer{&Preferences::steamer_update, 0, kSteamerSteps};

}  // namespace cards

// Gives each table a distinct component type, which attach_card needs in order to add the right
// card to an object. The tables must be defined above these lines.
GAME_UPGRADE_CARD(BbqPlateUpgrade, cards::kBbqPlate)
GAME_UPGRADE_CARD(BbqStoveUpgrade, cards::kBbqStove)
GAME_UPGRADE_CARD(BbqUpgrade, cards::kBbq)
GAME_UPGRADE_CARD(CoffeeMachineUpgrade, cards::kCoffeeMachine)
GAME_UPGRADE_CARD(KababPlateUpgrade, cards::kKababPlate)
GAME_UPGRADE_CARD(KababStoveUpgrade, cards::kKababStove)
GAME_UPGRADE_CARD(KababUpgrade, cards::kKabab)
GAME_UPGRADE_CARD(PieOvenUpgrade, cards::kPieOven)
GAME_UPGRADE_CARD(Salad1Upgrade, cards::kSalad1)
GAME_UPGRADE_CARD(Salad2Upgrade, cards::kSalad2)
GAME_UPGRADE_CARD(Sause1Upgrade, cards::kSause1)
GAME_UPGRADE_CARD(Sause2Upgrade, cards::kSause2)
GAME_UPGRADE_CARD(SteamerUpgrade, cards::kSteamer)

// The screen's two panels, in the order the cards are laid out.
inline constexpr std::array<CardSlot, 7> kWorld1KitchenCards{{
    GAME_CARD_SLOT(KababStoveUpgrade, "Kebab Stove", "kebab_stove", 1),
    GAME_CARD_SLOT(KababPlateUpgrade, "Kebab Plate", "kebab_plate", 1),
    GAME_CARD_SLOT(CoffeeMachineUpgrade, "Coffee Machine", "coffee_machine", 3),
    GAME_CARD_SLOT(BbqStoveUpgrade, "BBQ Stove", "bbq_stove", 4),
    GAME_CARD_SLOT(BbqPlateUpgrade, "BBQ Plate", "bbq_plate", 4),
    GAME_CARD_SLOT(SteamerUpgrade, "Steamer", "steamer", 4),
    GAME_CARD_SLOT(PieOvenUpgrade, "Pie Oven", "pie_oven", 18),
}};
// The last number is the world level that opens the card. At level 8 the first three are open;
// with no steps bought they cost 300 + 300 + 250 = 850 coins, or 680 at a 20 percent bundle
// discount.
inline constexpr std::array<CardSlot, 6> kWorld1IngredientCards{{
    GAME_CARD_SLOT(KababUpgrade, "Kebab", "kebab", 1),
    GAME_CARD_SLOT(BbqUpgrade, "BBQ", "bbq", 4),
    GAME_CARD_SLOT(Salad2Upgrade, "BBQ Salad", "bbq_salad", 8),
    GAME_CARD_SLOT(Sause2Upgrade, "BBQ Sauce", "bbq_sauce", 9),
    GAME_CARD_SLOT(Salad1Upgrade, "Kebab Salad", "kebab_salad", 11),
    GAME_CARD_SLOT(Sause1Upgrade, "Kebab Sauce", "kebab_sauce", 12),
}};
// Both members are views of the arrays above, so cards added there appear here without further
// change.
inline constexpr WorldCardSlots kWorld1Cards{kWorld1KitchenCards, kWorld1IngredientCards};

}  // namespace game
