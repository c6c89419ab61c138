#pragma once
// What every breakfast side and topping source shares (toast, steak, fries, honey, fruits,
// ice-cream scoop, mango, strawberry, cream): an invisible draggable source over its
// container, lifted above the kitchen while held, unlocked by the world-3 level counter and
// priced by its upgrade level. Every release hands a copy to the item manager.
#include <string>

#include "kitchen/add_on.h"
#include "kitchen_world3/t3_item_table.h"

namespace game {

class T3Topping : public AddOn {
 public:
  engine::Ref<engine::GameObject> back_img;  // the container picture at the source
  std::string lock_sp;                        // kept for the scene; unused
  engine::Ref<engine::GameObject> top_layer_obj;
  engine::Ref<engine::GameObject> temp;  // display parent while held

  // A copy made by a release carries its source's upgrade already; running it again on the
  // copy would undo the picture the plate gave it.
  void Start() override;
  void on_pointer_down() override;
  void on_pointer_up() override;
  void UpgradeItself() override;

  // The upgrade level of this topping (0 for one without an upgrade).
  int item_level() const;
  virtual const ItemRow& row() const = 0;

 protected:
  // The dish under the source, hidden with it while locked.
  virtual engine::GameObject* dish() const { return nullptr; }
  // The pictures of an unlocked source at its level.
  virtual void show_level(int level) = 0;

 private:
  bool upgraded_ = false;
};

// A topping with a container picture and an on-plate picture per level.
class T3PlateTopping : public T3Topping {
 public:
  std::vector<std::string> back_img_sp;  // container picture per level
  std::vector<std::string> plate_sp;     // the topping on its plate, per level

 protected:
  void show_level(int level) override;
};

}  // namespace game
