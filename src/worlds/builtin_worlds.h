#pragma once
// The rows of the game's own three worlds, registered before any other.
#include "worlds/world_facts.h"

namespace game {

const WorldFacts& world1_facts();  // kebab and BBQ
const WorldFacts& world2_facts();  // pizzeria
const WorldFacts& world3_facts();  // breakfast

}  // namespace game
