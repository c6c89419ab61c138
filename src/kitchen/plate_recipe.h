#pragma once
// What a kind of plate is made of, as data: the id an empty plate holds, the upgrade level
// that opens it, and its components (id and which items are that component), main item first.
// Every assembly plate can point at one instead of answering the same questions in code.
#include <span>

#include "platform/game_object.h"
#include "state/pref.h"

namespace game {

struct PlateComponent {
  const char* id;                             // component id appended to `items_list`
  bool (*is_kind)(engine::GameObject& item);  // the items that are this component
};

struct PlateRecipe {
  const char* base_id;          // the id an empty plate holds; null when it holds none
  const IntPref* unlock_level;  // open once this reaches the plate's `plate_number`; null: always open
  std::span<const PlateComponent> components;

  const PlateComponent& main() const { return components.front(); }
  // The component `item` is on this kind of plate, or nullptr.
  const PlateComponent* component_of(engine::GameObject& item) const {
    for (const PlateComponent& c : components)
      if (c.is_kind(item)) return &c;
    return nullptr;
  }
  bool is_open(int plate_number) const { return !unlock_level || *unlock_level >= plate_number; }
};

}  // namespace game
