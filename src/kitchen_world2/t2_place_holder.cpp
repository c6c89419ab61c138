/*
 * Seats a pizza on a counter place, frees the place again and notes whether a baked pizza touches
 * it. While a pizza is seated, is_busy is set and the place's own touch area is off; release
 * undoes both.
 */
#include "kitchen_world2/t2_place_holder.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "platform/box_area.h"
#include "platform/image.h"

namespace game {

void T2PlaceHolder::release() {
  is_busy = false;
  kitchen::enable_area(gameObject(), true);
}

void T2PlaceHolder::seat(T2PizzaPlate& pizza, engine::Vec2 area) {
  engine::GameObject& object = pizza.gameObject();
  // A baked pizza keeps the picture it has, as the raw base would hide its state.
  if (!pizza.is_baked) kitchen::set_sprite(object, pizza.plate_sp);
  if (pos) {
    object.transform().SetParent(pos.get(), true);
    object.transform().setPosition(pos->transform().position());
  }
  object.transform().setLocalScale({1, 1, 1});
  if (auto* image = object.GetComponent<engine::Image>()) image->SetNativeSize();
  pizza.tapp_able = false;
  kitchen::enable_area(gameObject(), false);
  if (auto* box = object.GetComponent<engine::BoxArea>()) box->size = area;
  is_busy = true;
}

void T2PlaceHolder::OnTriggerEnter(engine::BoxArea& other) {
  const auto* pizza = other.gameObject().GetComponent<T2PizzaPlate>();
  if (pizza && fits(*pizza) && pizza->is_baked && !pizza->is_burn) is_trigger = true;
}

void T2PlaceHolder::OnTriggerExit(engine::BoxArea& other) {
  // Shape and state are not tested here, so a pizza that burnt during the contact still clears the
  // flag.
  if (other.gameObject().GetComponent<T2PizzaPlate>()) is_trigger = false;
}

void T2PlaceHolder::open_when(bool open) {
  is_locked = !open;
  kitchen::set_active(lock_obj, !open);
  if (!open) gameObject().SetActive(false);
}

}  // namespace game
