#pragma once
// One row of a kitchen's stove table: which dropped objects it is for, which stoves take
// them, and what happens when no stove does. The stove manager walks its stoves in list order
// for the first row that the object matches.
#include <span>

#include "platform/game_object.h"

namespace game {

class Stove;

// What becomes of an object that no stove takes: a raw copy from a source is destroyed, a
// real item (a pizza on its place) stays where its release put it.
enum class NoStove { Destroy, Keep };

struct StoveRow {
  bool (*is_kind)(engine::GameObject& object);
  bool (*item_ready)(engine::GameObject& object);  // more about the object (not cooked, ...); null: always
  bool (*is_stove)(Stove& stove);                  // the stoves of its kind
  bool (*stove_ready)(Stove& stove);               // more about the stove (its own touched flag); null: always
  bool plays_cooking_sound;
  NoStove no_stove;
};

struct StoveRules {
  std::span<const StoveRow> rows;
  // Stoves that keep a touched flag of their own (pizza ovens); `CheckStoveTriggerStates` is
  // true while one of them is touched and free. Null: no such stoves.
  bool (*is_touched)(Stove& stove) = nullptr;
};

}  // namespace game
