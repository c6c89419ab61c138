#pragma once
// The upgrade screen of a world: its title and its two panels of cards.
#include "platform/scene.h"
#include "upgrades/upgrade_card.h"
#include "worlds/world_facts.h"

namespace game {

void build_upgrade_scene(engine::Scene& scene, const WorldFacts& world, const WorldCardSlots& cards);

}  // namespace game
