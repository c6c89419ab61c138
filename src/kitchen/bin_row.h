#pragma once
// One row of a kitchen's bin table: which thrown-away objects it is for and what the bin does
// with them. The bin uses the first row whose kind the object has.
#include <span>

#include "platform/game_object.h"

namespace game {

class Bin;

struct BinRow {
  bool (*is_kind)(engine::GameObject& item);
  void (*dispose)(Bin& bin, engine::GameObject& item);
  bool counts_deed;  // ends with the achievement step
};

using BinTable = std::span<const BinRow>;

}  // namespace game
