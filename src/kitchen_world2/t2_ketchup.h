#pragma once
// The ketchup topping, for both shapes; it always lies under the cheese.
#include <string>
#include <vector>

#include "kitchen_world2/t2_adds_on.h"

namespace game {

class T2Ketchup : public T2AddsOn {
 public:
  ENGINE_COMPONENT(T2Ketchup)
  std::vector<std::string> raw_sp_list_rect, cook_sp_list_rect, burn_sp_list_rect;  // rect pizza, per level

  const world2::ToppingRow& row() const override { return world2::kKetchup; }
  const std::vector<std::string>& raw_list(bool rect) const override { return rect ? raw_sp_list_rect : raw_sp; }
  const std::vector<std::string>& cook_list(bool rect) const override { return rect ? cook_sp_list_rect : cook_sp; }
  const std::vector<std::string>& burn_list(bool rect) const override { return rect ? burn_sp_list_rect : burn_sp; }
};

}  // namespace game
