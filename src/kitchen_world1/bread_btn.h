#pragma once
// The oven button: one press bakes in every unlocked oven; usable from world-1 level 18.
#include "platform/component.h"

namespace game {

class BreadMaker;

class BreadBtn : public engine::Component {
 public:
  ENGINE_COMPONENT(BreadBtn)
  engine::Ref<BreadMaker> maker_1, maker_2, maker_3;
  engine::Ref<engine::GameObject> door_open, door_close;

  void Start() override;
  engine::Routine make_pies();
  // The button's click: starts the oven-button routine.
  void press() { StartCoroutine(make_pies()); }
};

}  // namespace game
