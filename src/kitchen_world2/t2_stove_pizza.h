#pragma once
// A pizza oven: takes a raw pizza that touches it, bakes it, then counts down to burning.
// The pizza cannot be touched while it bakes; once baked it can be held (the countdown
// stands still), moved to a place, served or thrown away.
#include "kitchen/stove.h"

namespace game {

class T2PizzaPlate;

class T2StovePizza : public Stove {
 public:
  ENGINE_COMPONENT(T2StovePizza)
  bool is_trigger = false;  // an unbaked pizza touches the oven

  void PlaceOnStove(engine::GameObject& obj) override;
  void cooking_complete() override;
  void burning_complete() override;
  void PauseBurnTimer() override;
  void ResumeBurnTimer() override;
  void ResetStove() override;
  void UpgradeItself() override;

  void SwitchCookSpritesRoundPizza();
  void SwitchCookSpritesRectPizza();
  void SwitcBurnSpritesRoundPizza();
  void SwitchBurnSpritesRectPizza();
  // The baked pizza becomes touchable and movable.
  void EnableColliderPiza();

  // The pizza in the oven has a burn countdown (running, paused or finished). A pizza baked
  // while the pizza lesson waits for its serving step has none.
  bool has_burn_countdown() const { return burn_countdown_made_; }

  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

 private:
  T2PizzaPlate* pizza() const;
  engine::Routine enable_collider_soon();
  bool burn_countdown_made_ = false;
};

}  // namespace game
