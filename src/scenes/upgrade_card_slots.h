#pragma once
// The upgrade cards of each world as its upgrade screen lays them out: the kitchen panel and
// the ingredients panel, each card with its title, picture prefix ("card_<picture>_<step>"),
// the world level from which the kitchen offers what it improves, its card table and the card
// class to attach. The shop's upgrade offers sell steps of the same cards.
#include <span>

#include "platform/game_object.h"
#include "upgrades/card_table.h"
#include "upgrades/table_upgrade.h"

namespace game {

struct CardSlot {
  const char* class_name;  // also the card object's name
  const char* title;
  const char* picture;
  int max_level;
  const CardTable* table;
  TableUpgrade& (*attach)(engine::GameObject&);
};

struct WorldCardSlots {
  std::span<const CardSlot> kitchen;
  std::span<const CardSlot> ingredients;
};

// Table index 0, 1, 2; empty panels for another.
WorldCardSlots world_card_slots(int table);

}  // namespace game
