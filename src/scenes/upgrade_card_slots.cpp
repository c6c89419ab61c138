#include "scenes/upgrade_card_slots.h"

#include <array>

#include "upgrades/world1_upgrades.h"
#include "upgrades/world2_upgrades.h"
#include "upgrades/world3_upgrades.h"

namespace game {

namespace {

template <class Card>
TableUpgrade& attach_card(engine::GameObject& o) {
  return o.AddComponent<Card>();
}

#define CARD(Class, title, picture, max_level) \
  CardSlot { #Class, title, picture, max_level, &Class::card_table(), &attach_card<Class> }

const std::array<CardSlot, 7> kWorld1Kitchen{{
    CARD(KababStoveUpgrade, "Kebab Stove", "kebab_stove", 1),
    CARD(KababPlateUpgrade, "Kebab Plate", "kebab_plate", 1),
    CARD(CoffeeMachineUpgrade, "Coffee Machine", "coffee_machine", 1),
    CARD(BbqStoveUpgrade, "BBQ Stove", "bbq_stove", 4),
    CARD(BbqPlateUpgrade, "BBQ Plate", "bbq_plate", 4),
    CARD(SteamerUpgrade, "Steamer", "steamer", 4),
    CARD(PieOvenUpgrade, "Pie Oven", "pie_oven", 18),
}};
const std::array<CardSlot, 6> kWorld1Ingredients{{
    CARD(KababUpgrade, "Kebab", "kebab", 1),
    CARD(BbqUpgrade, "BBQ", "bbq", 4),
    CARD(Salad2Upgrade, "BBQ Salad", "bbq_salad", 8),
    CARD(Sause2Upgrade, "BBQ Sauce", "bbq_sauce", 9),
    CARD(Salad1Upgrade, "Kebab Salad", "kebab_salad", 11),
    CARD(Sause1Upgrade, "Kebab Sauce", "kebab_sauce", 12),
}};

const std::array<CardSlot, 6> kWorld2Kitchen{{
    CARD(T2FurnaceUpgrade, "Pizza Oven", "pizza_oven", 1),
    CARD(T2RoundPizzaUpgrade, "Round Pizza Space", "round_pizza_space", 1),
    CARD(T2BarrelUpgrade, "Drink Barrel", "drink_barrel", 1),
    CARD(T2RectPizzaUpgrade, "Rect Pizza Plate", "rect_pizza_plate", 4),
    CARD(T2DonutFryerUpgrade, "Donut Fryer", "donut_fryer", 17),
    CARD(T2SoopSpaceUpgrade, "Soup Space", "soup_space", 21),
}};
const std::array<CardSlot, 10> kWorld2Ingredients{{
    CARD(T2CheeseUpgrade, "Cheese", "cheese", 1),
    CARD(T2DrinkUpgrade, "Drink", "drink", 1),
    CARD(T2KetchupUpgrade, "Ketchup", "ketchup", 8),
    CARD(T2MushroomUpgrade, "Mushroom", "mushroom", 9),
    CARD(T2OlivesUpgrade, "Olives", "olives", 12),
    CARD(T2DonutUpgrade, "Donut", "donut", 17),
    CARD(T2SoopUpgrade, "Soup", "soup", 21),
    CARD(T2CapsicumUpgrade, "Capsicum", "capsicum", 24),
    CARD(T2SausageUpgrade, "Sausage", "sausage", 25),
    CARD(T2SweetUpgrade, "Ice Cream", "ice_cream", 30),
}};

const std::array<CardSlot, 7> kWorld3Kitchen{{
    CARD(T3FryingPanUpgrade, "Frying Pan", "frying_pan", 1),
    CARD(T3EggPlatesUpgrade, "Egg Plates", "egg_plates", 1),
    CARD(T3ShakespaceUpgrade, "Blender", "blender", 1),
    CARD(T3PanCakeSpaceUpgrade, "Griddle", "griddle", 4),
    CARD(T3CakePlatesUpgrade, "Pancake Plates", "pancake_plates", 4),
    CARD(T3PieSpaceUpgrade, "Pie Oven", "t3_pie_oven", 8),
    CARD(T3IceCreampaceUpgrade, "Ice Cream Fridge", "ice_cream_fridge", 24),
}};
const std::array<CardSlot, 13> kWorld3Ingredients{{
    CARD(T3EggUpgrade, "Egg", "egg", 1),
    CARD(T3ShakeUpgrade, "Shake", "shake", 1),
    CARD(T3PanCakeUpgrade, "Pancake", "pancake", 4),
    CARD(T3PieUpgrade, "Pie", "pie", 8),
    CARD(T3BreadUpgrade, "Toast", "toast", 9),
    CARD(T3SteakUpgrade, "Steak", "steak", 10),
    CARD(T3PanCakeFruitUpgrade, "Pancake Fruits", "pancake_fruits", 15),
    CARD(T3MangoUpgrade, "Mango", "mango", 19),
    CARD(T3StrawberryUpgrade, "Strawberry", "strawberry", 20),
    CARD(T3IceCreamUpgrade, "Ice Cream", "ice_cream", 24),
    CARD(T3FriesUpgrade, "Fries", "fries", 26),
    CARD(T3PanCakeIceCreamUpgrade, "Pancake Ice Cream", "pancake_ice_cream", 28),
    CARD(T3PieCreamUpgrade, "Pie Cream", "pie_cream", 30),
}};

#undef CARD

}  // namespace

WorldCardSlots world_card_slots(int table) {
  switch (table) {
    case 0: return {kWorld1Kitchen, kWorld1Ingredients};
    case 1: return {kWorld2Kitchen, kWorld2Ingredients};
    case 2: return {kWorld3Kitchen, kWorld3Ingredients};
    default: return {};
  }
}

}  // namespace game
