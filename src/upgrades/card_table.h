#pragma once
// The constants that tell one upgrade card from another: the saved upgrade level it raises,
// the world whose level counter unlocks it, and the price, XP, quantity and advantage text of
// each step.
#include <array>
#include <cstddef>
#include <span>

#include "state/pref.h"
#include "worlds/world_facts.h"

namespace game {

struct CardStep {
  int coins;
  int gems;
  int xp;
  int quantity;
  const char* advantage;
};

struct CardTable {
  const IntPref* stored_level;  // the `Preferences` property the card raises: steps bought
  int world;                    // table index whose level counter gates the card
  std::span<const CardStep> steps;

  int step_count() const { return static_cast<int>(steps.size()); }
  // The level counter of the world that gates the card (0 when no world has that table).
  int world_level() const {
    const WorldFacts* facts = world_facts(world);
    return facts ? facts->level_lock->get() : 0;
  }
};

}  // namespace game
