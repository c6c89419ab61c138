#pragma once
// A work spot on the counter that holds one pizza of its shape: a new base is topped there,
// and a baked pizza waits there without burning.
#include "platform/component.h"
#include "platform/game_object.h"

namespace game {

class T2PizzaPlate;

class T2PlaceHolder : public engine::Component {
 public:
  bool is_busy = false;
  bool is_trigger = false;  // a baked, unburnt pizza of this shape touches it
  engine::Ref<engine::GameObject> pos;  // where a pizza is put
  int place_number = 0;     // rank among the places of its shape
  bool is_locked = false;
  engine::Ref<engine::GameObject> lock_obj;  // padlock

  void Start() override { UpgradeItself(); }
  virtual void PlaceOnPosition(engine::GameObject& /*pizza*/) {}
  virtual void UpgradeItself() {}

  // Whether a pizza of this shape may stand here.
  virtual bool fits(const T2PizzaPlate& pizza) const = 0;
  // Frees the place when its pizza leaves for an oven or another place.
  void release();

  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

 protected:
  // Puts a fitting pizza on `pos` with a touch area of `area` canvas units.
  void seat(T2PizzaPlate& pizza, engine::Vec2 area);
  // A pizza of class `Shape` put on the place; another is left where it is.
  template <class Shape>
  void seat_shape(engine::GameObject& pizza, engine::Vec2 area) {
    if (auto* shaped = pizza.GetComponent<Shape>()) seat(*shaped, area);
  }
  // An open place takes pizzas; a closed one shows its padlock and is switched off.
  void open_when(bool open);
};

}  // namespace game
