#pragma once
// The attach steps with which plate rows put an item on a plate (A to E), the final step that
// switches an interface picture on, and the small actions around them. `pos_obj` is the
// plate's anchor; "add its value" adds the item's price and XP to the plate's.
#include "platform/game_object.h"

namespace game {

class Plate;

namespace plate_attach {

void drop_sound();
void stop_cooking_sound();

// A: drop sound; trigger area off; child of pos_obj (keeping its world position), moved onto
// it; scale 1; interface picture at native size; adds its value as an add-on.
void step_a(engine::GameObject& item, Plate& plate);
// B: trigger area off; child of pos_obj, moved onto it; adds its value as an add-on.
void step_b(engine::GameObject& item, Plate& plate);
// C: child of pos_obj, moved onto it; adds its value as a cooking item.
void step_c(engine::GameObject& item, Plate& plate);
// D: drop sound; trigger area off; child of pos_obj, keeping its world position.
void step_d(engine::GameObject& item, Plate& plate);
// E: moved onto pos_obj; scale 1.
void step_e(engine::GameObject& item, Plate& plate);

// Adds the price and XP of the item's `Part` (AddOn, CookingItem, ReadyToServeItem).
template <class Part>
void add_value(engine::GameObject& item, Plate& plate);

// The interface picture at its native size.
void native_size(engine::GameObject& item);
// The final step after a placement: the item's interface picture is switched on.
void show_picture(engine::GameObject& item);
// A cooked main item leaves its stove and the burner it was put on.
void free_stove_and_burner(engine::GameObject& item);

}  // namespace plate_attach
}  // namespace game

#include "kitchen/plate.h"

template <class Part>
void game::plate_attach::add_value(engine::GameObject& item, Plate& plate) {
  if (const auto* part = item.GetComponent<Part>()) plate.add_value(part->price, part->xp);
}
