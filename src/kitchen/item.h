#pragma once
// An ingredient or side: a touchable object with a price and XP, handed on through the
// item manager.
#include <string>

#include "kitchen/tap_drag.h"

namespace game {

class ItemManager;

class Item : public TapDrag {
 public:
  engine::Ref<ItemManager> item_manager;
  std::string name;
  int price = 0;
  int xp = 0;
  bool is_locked = false;

  void SendItemToItemManager(engine::GameObject& /*object*/) {}
};

}  // namespace game
