#pragma once
// A breakfast cooking spot (egg pan or pancake griddle): the stove cycle of the kitchen
// framework with the item drawn as an interface picture at its native size.
#include "kitchen/stove.h"

namespace game {

class T3Stove : public Stove {
 public:
  void PlaceOnStove(engine::GameObject& obj) override;
  void cooking_complete() override;
  void burning_complete() override;

 private:
  void show_item(const std::string CookingItem::*picture);
  void show_timer_pieces(const std::array<std::string, 3>& pictures);
};

}  // namespace game
