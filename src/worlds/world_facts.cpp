/*
 * Keeps the list of worlds and answers lookups by table index or scene name, as well as building
 * the help texts and order ids derived from it. All functions go through one shared vector in
 * which a world's position equals its table index; add_world() guards that rule for later worlds.
 * Register extra worlds before reading counts, texts or lookups that should include them.
 */
#include "worlds/world_facts.h"

#include <stdexcept>

#include "worlds/builtin_worlds.h"

namespace game {
namespace {

std::vector<const WorldFacts*>& registry() {
  // Built on the first call, so the list is ready even when another static initializer asks for
  // it.
  static std::vector<const WorldFacts*> worlds{&world1_facts(), &world2_facts(), &world3_facts()};
  return worlds;
}

// "a", "a and b", "a, b and c" (with `last` for "and").
std::string spoken_list(const std::vector<std::string>& items, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Only the last item gets the word: with three items the separators are a comma and then " and
    // ".
    if (i > 0) text += i + 1 == items.size() ? std::string(" ") + last + " " : ", ";
    text += items[i];
  }
  return text;
}

template <class Scene>
const WorldFacts* world_where(Scene scene_of, std::string_view scene) {
  // The member pointer selects which scene name to compare, and the text is compared, not the
  // address. The first match wins, and the names must not be null.
  for (const WorldFacts* world : registry())
    if (scene == world->*scene_of) return world;
  return nullptr;
}

}  // namespace

const WorldFacts* world_facts(int table) {
  const auto& worlds = registry();
  if (table < 0 || table >= static_cast<int>(worlds.size())) return nullptr;
  return worlds[static_cast<std::size_t>(table)];
}

const std::vector<const WorldFacts*>& all_worlds() { return registry(); }

int world_count() { return static_cast<int>(registry().size()); }

const WorldFacts* world_of_level_scene(std::string_view scene) { return world_where(&WorldFacts::level_scene, scene); }
const WorldFacts* world_of_upgrade_scene(std::string_view scene) {
  return world_where(&WorldFacts::upgrade_scene, scene);
}
const WorldFacts* world_of_level_map(std::string_view scene) { return world_where(&WorldFacts::level_map, scene); }

std::vector<std::string> order_ids_of(const WorldFacts& world) {
  std::vector<std::string> ids;
  for (const OrderIdRun& run : world.order_ids)
    for (int i = 1; i <= run.count; ++i) ids.push_back(run.prefix + std::to_string(i));
  return ids;
}

std::string world_numbers_text() {
  std::vector<std::string> numbers;
  for (const WorldFacts* world : registry()) numbers.push_back(std::to_string(world->table + 1));
  return spoken_list(numbers, "or");
}

std::string level_ranges_text() {
  std::string text;
  const auto& worlds = registry();
  for (std::size_t first = 0; first < worlds.size();) {
    const int levels = worlds[first]->level_count;
    std::vector<std::string> numbers;
    // The first world matches its own count, so `next` always moves on and the outer loop ends.
    // With 40, 50 and 50 levels, the first pass covers world 1 and the second covers worlds 2 and
    // 3.
    std::size_t next = first;
    for (; next < worlds.size() && worlds[next]->level_count == levels; ++next)
      numbers.push_back(std::to_string(next + 1));
    text += (first > 0 ? ", " : "") + std::string(numbers.size() == 1 ? "world " : "worlds ") +
            spoken_list(numbers, "and") + ": 1-" + std::to_string(levels);
    first = next;
  }
  return text;
}

void add_world(const WorldFacts& world) {
  // With three worlds registered only table 3 is accepted. Both checks run before the push, so a
  // throw leaves the list unchanged.
  if (world.table != world_count())
    throw std::logic_error("world registration: table " + std::to_string(world.table) + " given, the next free is " +
                           std::to_string(world_count()));
  if (!world.level_lock || !world.ratings || !world.won_paces || world.level_count < 1)
    throw std::logic_error("world registration: world " + std::to_string(world.table + 1) +
                           " needs a level-lock key, rating and pace keys and at least one level");
  // Only the address is stored. The push can move the vector's storage, so do not add a world
  // while looping over all_worlds().
  registry().push_back(&world);
}

}  // namespace game
