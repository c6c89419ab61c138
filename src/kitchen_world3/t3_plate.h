#pragma once
// What the three breakfast plates share (egg, pancake, pie): lifted above the kitchen while
// held, opened by the level counter and a plate upgrade, highlighted while an item it would
// take is over it, and the steps every placement shares.
#include <string>

#include "kitchen/plate.h"
#include "state/pref.h"

namespace game {

class T3Plate : public Plate {
 public:
  std::string plate_sp;              // kept for the scene; unused
  std::string plate_with_esperices;  // kept for the scene; unused
  engine::Ref<engine::GameObject> top_layer_obj;  // the held plate is drawn above the kitchen
  engine::Ref<engine::GameObject> temp;           // display parent while held

  void on_pointer_down() override;
  void on_pointer_up() override;
  void UpgardeItself() override;
  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

 protected:
  // A plate is open from `from_level` of the breakfast kitchen once `spaces` reaches its rank.
  struct Opening {
    const IntPref* spaces;
    int from_level;
  };
  explicit T3Plate(Opening opening) : opening_(opening) {}

  // What an item lying over the plate is to it: none of its kind (the plate ignores it), its
  // kind (its leaving ends the highlight), or one it would take now (it lights the plate up).
  enum class Contact { Other, OwnKind, Takes };
  virtual Contact contact_with(engine::GameObject& item) const = 0;
  static Contact own_kind(bool takes_now) { return takes_now ? Contact::Takes : Contact::OwnKind; }

  // An ingredient or topping, never a plate.
  static bool is_kitchen_item(engine::GameObject& object);
  // The placed item: ItemOnPlate, and neither draggable nor tappable.
  void settle(engine::GameObject& item);
  void add_component(const char* id, bool& flag);
  // Removes the source behaviour of a placed copy, so it is an inert picture on the plate.
  static void remove_source(engine::GameObject& item);
  // Waits, then makes the plate draggable.
  engine::Routine draggable_after(double seconds);

 private:
  bool is_open() const;
  Opening opening_;
};

}  // namespace game
