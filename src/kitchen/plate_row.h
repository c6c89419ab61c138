#pragma once
// One row of a kitchen's plate table: which items it is for, which plates take them and how
// an item is attached. The plate manager uses the first row whose kind the item has and gives
// the item to the first plate in list order that the row accepts.
#include <span>

#include "platform/game_object.h"

namespace game {

class Plate;

// What becomes of an item that no plate takes: real cooked items stay where their release
// left them, copies and single-use items are destroyed.
enum class NoPlate { Keep, Destroy };

struct PlateRow {
  bool (*is_kind)(engine::GameObject& item);
  bool (*is_plate)(Plate& plate);              // null: no plate takes this kind
  bool (*already_placed)(Plate& plate);        // the plate's flag for this component; null: never
  void (*on_success)(engine::GameObject& item, Plate& plate);
  NoPlate no_plate;
  bool needs_touch = true;                     // the plate must be touched (`is_trigger`)
  bool shows_picture = false;                  // final step: the item's interface picture is switched on
};

using PlateTable = std::span<const PlateRow>;

}  // namespace game
