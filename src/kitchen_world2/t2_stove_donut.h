#pragma once
// A donut fryer: the stove cycle of cooking, waiting and burning, drawn as interface pictures.
// From world-2 level 17; more fryers come with the fryer card.
#include "kitchen/stove.h"

namespace game {

class T2StoveDonut : public Stove {
 public:
  ENGINE_COMPONENT(T2StoveDonut)
  void PlaceOnStove(engine::GameObject& obj) override;
  void UpgradeItself() override;
};

}  // namespace game
