#pragma once
// An ingredient or side: a touchable object with a price and XP, handed on through the
// item manager. A locked item ignores the pointer, whatever state its touch area is in.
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

  void OnPointerDown(const engine::PointerEvent& event) override {
    if (!is_locked) TapDrag::OnPointerDown(event);
  }
  void OnPointerDrag(const engine::PointerEvent& event) override {
    if (!is_locked) TapDrag::OnPointerDrag(event);
  }
  void OnPointerUp(const engine::PointerEvent& event) override {
    if (!is_locked) TapDrag::OnPointerUp(event);
  }
  bool FollowsPointer() const override { return !is_locked && TapDrag::FollowsPointer(); }
};

}  // namespace game
