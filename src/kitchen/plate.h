#pragma once
// An assembly plate: collects component ids as items are placed on it and recognises the
// dish they make. It becomes draggable once its main item lies on it.
#include <string>
#include <vector>

#include "kitchen/order_serving.h"

namespace game {

class PlateManager;

class Plate : public OrderServing {
 public:
  ENGINE_COMPONENT(Plate)
  engine::Ref<PlateManager> plate_manager;
  engine::Ref<engine::GameObject> pos_obj;  // anchor; placed items become its children
  engine::Ref<engine::GameObject> ItemOnPlate;
  std::vector<std::string> items_list;
  bool is_trigger = false;
  bool is_locked = true;
  int plate_number = 0;
  engine::Ref<engine::GameObject> lock_sprite;
  engine::Vec3 original_plate_size{1, 1, 1};

  void Start() override;
  void on_pointer_up() override;
  void Reset() override;
  virtual void FindID(const std::vector<std::string>& list);
  virtual void UpgardeItself() {}
  virtual void Reset_Original_Size();

  // Adds a placed item's price and XP to the plate's.
  void add_value(int item_price, int item_xp) {
    price += item_price;
    xp += item_xp;
  }
};

}  // namespace game
