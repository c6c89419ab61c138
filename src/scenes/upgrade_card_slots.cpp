/*
 * Fetches a table's world and copies out its cards, empty when unregistered.
 */
#include "scenes/upgrade_card_slots.h"

#include "scenes/world_scenes.h"

namespace game {

WorldCardSlots world_card_slots(int table) {
  const WorldScenes* world = world_scenes(table);
  return world ? world->cards : WorldCardSlots{};
}

}  // namespace game
