#pragma once
// The cheese topping, for both shapes; cheese is what makes a pizza movable.
#include <string>
#include <vector>

#include "kitchen_world2/t2_adds_on.h"

namespace game {

class T2Cheese : public T2AddsOn {
 public:
  ENGINE_COMPONENT(T2Cheese)
  std::vector<std::string> raw_sp_rect, cook_sp_rect, burn_sp_rect;  // on a rect pizza, per level

  const world2::ToppingRow& row() const override { return world2::kCheese; }
  const std::vector<std::string>& raw_list(bool rect) const override { return rect ? raw_sp_rect : raw_sp; }
  const std::vector<std::string>& cook_list(bool rect) const override { return rect ? cook_sp_rect : cook_sp; }
  const std::vector<std::string>& burn_list(bool rect) const override { return rect ? burn_sp_rect : burn_sp; }
};

}  // namespace game
