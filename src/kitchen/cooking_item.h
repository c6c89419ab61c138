#pragma once
// Raw food that cooks on a stove, is ready for a while and then burns. A tappable source
// hands out copies; a cooked item is dragged to a plate, a burner or the bin.
#include <string>
#include <vector>

#include "kitchen/item.h"

namespace game {

class Stove;
class Burner;

class CookingItem : public Item {
 public:
  ENGINE_COMPONENT(CookingItem)
  bool isCooked = false;
  bool isBurned = false;
  std::string rawSprite, cookedSprite, burnSprite;
  std::vector<std::string> raw_sp_list, cook_sp_list, burn_sp_list;
  std::string in_plate_sp;
  std::vector<std::string> in_plate_sp_list;
  engine::Ref<Stove> StoveType;    // the stove it lies on; empty when none
  engine::Ref<Burner> BurnerType;  // the burner it was put on; set once

  void on_pointer_down() override;
  void on_pointer_up() override;
  virtual void ResetStoveType();
  virtual void UpgradeItself() {}

  void Start() override { UpgradeItself(); }

 protected:
  // A tap on a source: a new copy at the source's position goes to the item manager.
  void hand_on_copy();
  bool is_tap_source() const { return tapp_able && !drag_able; }
};

}  // namespace game
