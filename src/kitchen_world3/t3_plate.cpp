/*
 * Runs the drag, lock and highlight of a plate and gives the derived plates small placement steps.
 * An item entering the area has to pass the lock, the item kind and the derived class's
 * contact_with before is_trigger is set and the plate grows.
 */
#include "kitchen_world3/t3_plate.h"

#include "kitchen/add_on.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_support.h"
#include "kitchen_world3/t3_topping.h"
#include "platform/box_area.h"
#include "platform/scene.h"

namespace game {

namespace {

constexpr float kHighlightGrowth = 0.1f;

}  // namespace

void T3Plate::on_pointer_down() {
  TapDrag::on_pointer_down();
  temp = transform().parent();
  if (top_layer_obj) transform().SetParent(top_layer_obj.get(), true);
}

void T3Plate::on_pointer_up() {
  Plate::on_pointer_up();
  transform().SetParent(temp.get(), true);
}

// Both conditions count: with from_level 8, plate number 2 needs a counter of at least 8 and an
// upgrade value of at least 2.
bool T3Plate::is_open() const { return t3::level_counter() >= opening_.from_level && *opening_.spaces >= plate_number; }

void T3Plate::UpgardeItself() {
  is_locked = !is_open();
  kitchen::enable_area(gameObject(), !is_locked);
  if (is_locked) gameObject().SetActive(false);
}

bool T3Plate::is_kitchen_item(engine::GameObject& object) {
  return (object.GetComponent<CookingItem>() || object.GetComponent<AddOn>()) && !object.GetComponent<Plate>();
}

void T3Plate::OnTriggerEnter(engine::BoxArea& other) {
  if (is_locked || !is_kitchen_item(other.gameObject()) || contact_with(other.gameObject()) != Contact::Takes) return;
  is_trigger = true;
  // The x scale is used for both axes, so 1.0 becomes 1.1 by 1.1.
  const float grown = transform().localScale().x + kHighlightGrowth;
  transform().setLocalScale({grown, grown, 1});
}

void T3Plate::OnTriggerExit(engine::BoxArea& other) {
  // Unlike entry, this accepts OwnKind too, since the plate may have stopped taking the item while
  // it lay there.
  if (is_locked || !is_kitchen_item(other.gameObject()) || contact_with(other.gameObject()) == Contact::Other) return;
  is_trigger = false;
  Reset_Original_Size();
}

void T3Plate::settle(engine::GameObject& item) {
  ItemOnPlate = &item;
  if (auto* touchable = item.GetComponent<TapDrag>()) {
    touchable->drag_able = false;
    touchable->tapp_able = false;
  }
}

void T3Plate::add_component(const char* id, bool& flag) {
  items_list.emplace_back(id);
  flag = true;
}

void T3Plate::remove_source(engine::GameObject& item) {
  if (auto* source = item.GetComponent<T3Topping>()) item.scene().Destroy(*source);
}

engine::Routine T3Plate::draggable_after(double seconds) {
  co_await engine::wait(seconds);
  drag_able = true;
}

}  // namespace game
