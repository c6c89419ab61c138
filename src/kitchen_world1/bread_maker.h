#pragma once
// One bread oven behind the oven button: bakes its loaf over its ready time.
#include <string>
#include <vector>

#include "kitchen/maker.h"

namespace game {

class ReadyToServeItem;

class BreadMaker : public Maker {
 public:
  ENGINE_COMPONENT(BreadMaker)
  engine::Ref<ReadyToServeItem> ready_to_serve_pie;
  engine::Ref<engine::GameObject> oven_pie;
  engine::Ref<engine::GameObject> oven_light;
  float ready_time = 7;
  int oven_numnber = 0;
  engine::Ref<engine::GameObject> lock_sprite;
  bool is_locked = false;
  std::vector<std::string> pie_sp_list;

  void Start() override { UpgradeItself(); }
  void UpgradeItself() override;
  void make_pie();
  engine::Routine make_pie_ready();
};

}  // namespace game
