/*
 * Each release puts the source back before cloning it, so the copy starts from there; without an
 * item manager the copy is destroyed.
 */
#include "kitchen/add_on.h"

#include "kitchen/item_manager.h"
#include "platform/scene.h"

namespace game {

void AddOn::on_pointer_up() {
  TapDrag::on_pointer_up();
  place_on_org_pos();
  engine::GameObject& copy =
      scene().Instantiate(gameObject(), transform().position(), transform().parent());
  if (item_manager) {
    item_manager->SendItemUP(copy);
  } else {
    scene().Destroy(copy);
  }
}

}  // namespace game
