// Every upgradable kitchen item has its ingredient card on its world's upgrade screen, raising
// its saved key and offered from the level its item opens: a new item row and its card cannot
// drift apart.
#include <gtest/gtest.h>

#include <span>

#include "economy/dish_values.h"
#include "kitchen_world1/world1_item_table.h"
#include "kitchen_world2/world2_item_table.h"
#include "kitchen_world3/t3_item_table.h"
#include "scenes/upgrade_card_slots.h"

namespace game::testing {
namespace {

const CardSlot* ingredient_card_of(int table, const IntPref& key) {
  for (const CardSlot& slot : world_card_slots(table).ingredients)
    if (slot.table->stored_level == &key) return &slot;
  return nullptr;
}

void expect_cards_for(int table, std::span<const ItemRow* const> rows) {
  for (const ItemRow* row : rows) {
    SCOPED_TRACE(row->component_id);
    if (!row->level_key) continue;
    const CardSlot* card = ingredient_card_of(table, *row->level_key);
    ASSERT_NE(card, nullptr) << "no ingredient card raises " << row->level_key->key();
    EXPECT_EQ(card->table->world, table);
    EXPECT_EQ(card->max_level, level_from_counter(row->open_from));
  }
}

TEST(ItemCards, EveryUpgradableItemHasItsCardOpeningWithIt) {
  expect_cards_for(0, world1::kItemRows);
  std::vector<const ItemRow*> toppings;
  for (const world2::ToppingRow* topping : world2::kToppings) toppings.push_back(&topping->item);
  expect_cards_for(1, toppings);
  expect_cards_for(2, t3::kItemRows);
}

}  // namespace
}  // namespace game::testing
