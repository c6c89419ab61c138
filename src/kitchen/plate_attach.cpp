/*
 * Places an item at a plate's anchor in several variants and, in steps A to C, adds the item's
 * value to the plate. Those three steps share one anchoring helper, which leaves the item where it
 * is when the plate has no anchor; the value is still added then. The sound helpers do nothing
 * when no sounds manager is found.
 */
#include "kitchen/plate_attach.h"

#include "kitchen/add_on.h"
#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/plate.h"
#include "platform/image.h"
#include "presentation/sounds_manager.h"

namespace game::plate_attach {

namespace {

void onto_anchor(engine::GameObject& item, Plate& plate) {
  if (!plate.pos_obj) return;
  item.transform().SetParent(plate.pos_obj.get(), true);
  item.transform().setPosition(plate.pos_obj->transform().position());
}

}  // namespace

void drop_sound() {
  if (auto* s = SoundsManager::find()) s->Drop_Sound();
}

void stop_cooking_sound() {
  if (auto* s = SoundsManager::find()) SoundsManager::stop(s->cooking);
}

void step_a(engine::GameObject& item, Plate& plate) {
  drop_sound();
  kitchen::enable_area(item, false);
  onto_anchor(item, plate);
  // Local scale is relative to the parent, so it is set after the item has been attached.
  item.transform().setLocalScale({1, 1, 1});
  native_size(item);
  add_value<AddOn>(item, plate);
}

void step_b(engine::GameObject& item, Plate& plate) {
  kitchen::enable_area(item, false);
  onto_anchor(item, plate);
  add_value<AddOn>(item, plate);
}

// Unlike A and B, this leaves the trigger area as it is. An item without a CookingItem adds no
// value.
void step_c(engine::GameObject& item, Plate& plate) {
  onto_anchor(item, plate);
  add_value<CookingItem>(item, plate);
}

void step_d(engine::GameObject& item, Plate& plate) {
  drop_sound();
  kitchen::enable_area(item, false);
  if (plate.pos_obj) item.transform().SetParent(plate.pos_obj.get(), true);
}

void step_e(engine::GameObject& item, Plate& plate) {
  if (plate.pos_obj) item.transform().setPosition(plate.pos_obj->transform().position());
  item.transform().setLocalScale({1, 1, 1});
}

void native_size(engine::GameObject& item) {
  if (auto* image = item.GetComponent<engine::Image>()) image->SetNativeSize();
}

void show_picture(engine::GameObject& item) {
  if (auto* image = item.GetComponent<engine::Image>()) image->enabled = true;
}

// Items without a CookingItem are ignored, and one with no burner set only has its stove link
// reset.
void free_stove_and_burner(engine::GameObject& item) {
  auto* main = item.GetComponent<CookingItem>();
  if (!main) return;
  main->ResetStoveType();
  if (main->BurnerType) main->BurnerType->ResetBurner();
}

}  // namespace game::plate_attach
