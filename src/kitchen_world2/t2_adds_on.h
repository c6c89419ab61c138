#pragma once
// A pizza topping source. It stands in the kitchen with only its container picture shown;
// while held its own picture follows the pointer on the top layer, and every release hands a
// copy to the router, which the plate manager lays on a touched pizza or destroys.
#include <string>
#include <vector>

#include "kitchen/add_on.h"
#include "kitchen_world2/world2_item_table.h"

namespace game {

class T2AddsOn : public AddOn {
 public:
  using Kind = world2::ToppingKind;

  engine::Ref<engine::GameObject> top_layer_obj;
  engine::Ref<engine::GameObject> temp;
  std::vector<std::string> raw_sp;   // on a pizza, per upgrade level
  std::vector<std::string> cook_sp;  // baked, per upgrade level
  std::vector<std::string> burn_sp;  // burnt, per upgrade level
  engine::Ref<engine::GameObject> back_sp;  // the container picture
  std::string lock_sp;                      // kept for the scene; unused
  std::vector<std::string> back_sp_list;    // container picture per upgrade level

  void Start() override;
  void on_pointer_down() override;
  void on_pointer_up() override;
  bool FollowsPointer() const override { return !placed_ && AddOn::FollowsPointer(); }
  void UpgradeItself() override;

  Kind kind() const { return row().kind; }
  virtual const world2::ToppingRow& row() const = 0;
  // The topping's pictures on a pizza of that shape.
  virtual const std::vector<std::string>& raw_list(bool /*rect_pizza*/) const { return raw_sp; }
  virtual const std::vector<std::string>& cook_list(bool /*rect_pizza*/) const { return cook_sp; }
  virtual const std::vector<std::string>& burn_list(bool /*rect_pizza*/) const { return burn_sp; }

  // Set when the copy has been laid on a pizza: from then on it is part of the pizza and is
  // neither a source nor touchable, also after its first frame.
  void mark_placed() { placed_ = true; }
  bool placed() const { return placed_; }

 private:
  void unlock(int level);
  void lock();
  bool placed_ = false;
};

}  // namespace game
