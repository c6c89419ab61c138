#pragma once
// The toaster: the toast source holds one batch of three slices; a press on the toaster
// toasts a new batch. Present from world-3 level 9.
#include <string>
#include <vector>

#include "kitchen/maker.h"
#include "platform/particle_effect.h"

namespace game {

class AddOn;

class T3BreadMaker : public Maker {
 public:
  ENGINE_COMPONENT(T3BreadMaker)
  engine::Ref<AddOn> egg_bread;          // the toast source whose trigger area this switches
  engine::Ref<engine::GameObject> toast;  // the toast picture in the toaster
  engine::Ref<engine::ParticleEffect> cook_par;
  float ready_time = 7;
  bool is_locked = false;
  std::vector<std::string> toast_sp_list;  // kept for the scene; unused
  engine::Ref<engine::GameObject> back_img;  // the toast stack at the source
  // Stack pictures for bread_counter 0, 1, 2, one list per upgrade level.
  std::vector<std::string> back_img_sp_lst_1, back_img_sp_lst_2, back_img_sp_lst_3;
  std::vector<std::string> back_img_sp;  // the list in use
  int bread_counter = 0;                 // slices taken from the current batch

  void Start() override { UpgradeItself(); }
  void UpgradeItself() override;
  // Bound to a press on the toaster. A press during toasting starts another toasting.
  void Make_Bread();
  void ReloadBread();
  void DescreseBreadNumber();

 private:
  engine::Routine toast_batch();
};

}  // namespace game
