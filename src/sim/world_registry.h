#pragma once
// The bot's part of a world, and the one call that registers a world beyond the game's own
// three: its facts (`worlds/world_facts.h`), what the scenes build for it
// (`scenes/world_scenes.h`) and what the simulator knows of it (below).
#include <memory>
#include <span>
#include <vector>

#include "scenes/world_scenes.h"
#include "sim/invariants.h"
#include "sim/pace_profile.h"
#include "sim/upgrade_benefits.h"
#include "worlds/world_facts.h"

namespace game::sim {

class WorldSkills;

struct WorldBot {
  int table;
  // What the bot knows how to do in the world's kitchen; null while it cannot play it.
  std::unique_ptr<WorldSkills> (*make_skills)(const PaceProfile& pace);
  // The monkey's checks of the world's own items (they pass in scenes without those items);
  // null when it has none beyond the shared kitchen's.
  std::vector<Invariant> (*invariants)();
  // A stove or plate of the world whose contents its own invariants check in place of the
  // shared kitchen's; null when the shared checks hold for all of them.
  bool (*checks_its_own)(const engine::Component& part) = nullptr;
  // What each of the world's upgrade cards helps: a player who lost a level twice buys first
  // the card that helps most of its dishes. Null: no card is preferred, the usual order holds.
  std::span<const CardBenefit> (*card_benefits)() = nullptr;
};

// The bot's part of world `table`, or nullptr.
const WorldBot* world_bot(int table);
const std::vector<const WorldBot*>& all_world_bots();

struct WorldRegistration {
  const WorldFacts& facts;
  const WorldScenes& scenes;
  const WorldBot& bot;
};

// Registers a world: its table must be the next free index, and its rows static data. A
// registration that does not fit is a programming fault and throws std::logic_error.
void register_world(const WorldRegistration& world);

}  // namespace game::sim
