#pragma once
// The upgrade cards of each registered world as its upgrade screen lays them out (its scenes'
// row, `scenes/world_scenes.h`). The shop's upgrade offers sell steps of the same cards.
#include "upgrades/upgrade_card.h"

namespace game {

// Empty panels for a table no world is registered at.
WorldCardSlots world_card_slots(int table);

}  // namespace game
