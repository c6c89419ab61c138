/*
 * Runs a plate from setup to clearing: a release puts it back in place and then sends it to the
 * plate manager, and a reset empties it for the next order.
 */
#include "kitchen/plate.h"

#include "economy/game_products.h"
#include "kitchen/plate_manager.h"
#include "platform/scene.h"

namespace game {

void Plate::Start() {
  old_position = transform().position();
  UpgardeItself();
  // Read after the upgrade, so a scale set there is the one Reset_Original_Size() restores.
  original_plate_size = transform().localScale();
  Reset();  // an empty plate holds its base id
}

void Plate::on_pointer_up() {
  TapDrag::on_pointer_up();
  place_on_org_pos();
  if (plate_manager) plate_manager->SendItemUP(gameObject());
}

void Plate::FindID(const std::vector<std::string>& list) {
  // Without a product table the ID is empty.
  ID = GameProducts::instance ? GameProducts::instance->GetProductID(list) : std::string{};
}

void Plate::Reset() {
  ID.clear();
  price = 0;
  xp = 0;
  items_list.clear();
  drag_able = false;
  // The food shown on the plate hangs under pos_obj; without that object only the values are
  // cleared.
  if (!pos_obj) return;
  for (engine::GameObject* child : pos_obj->transform().children()) scene().Destroy(*child);
}

void Plate::Reset_Original_Size() { transform().setLocalScale(original_plate_size); }

}  // namespace game
