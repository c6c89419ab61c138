#pragma once
// The pie oven: its button bakes one pie per open pie plate; when the bake is done each pie
// is copied out of its slot and handed on by itself. Usable from world-3 level 8.
#include <string>
#include <vector>

#include "kitchen/maker.h"
#include "platform/particle_effect.h"

namespace game {

class ItemManager;
class ReadyToServeItem;

class T3PieMaker : public Maker {
 public:
  ENGINE_COMPONENT(T3PieMaker)
  engine::Ref<ItemManager> item_manager;
  std::vector<engine::Ref<ReadyToServeItem>> pies;  // the slot templates, one T3Pie each
  engine::Ref<engine::ParticleEffect> oven_par;
  float ready_time = 6;
  bool is_locked = false;
  std::vector<std::string> pie_sp_list_raw;   // raw pie per pie level
  std::vector<std::string> pie_sp_list_cook;  // baked pie per pie level
  std::string oven_door_open, oven_door_close;

  void Start() override { UpgradeItself(); }
  void UpgradeItself() override;
  // Bound to the oven's button.
  void BakePies();

 private:
  engine::Routine bake();
  void set_button(bool pressable);
  int slots_in_use() const;
};

}  // namespace game
