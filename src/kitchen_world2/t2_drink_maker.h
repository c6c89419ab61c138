#pragma once
// A drink barrel: fills its glass over its ready time when the level starts and again each
// time the glass was served or thrown away. More barrels come with the barrel card.
#include <string>
#include <vector>

#include "kitchen/maker.h"
#include "platform/particle_effect.h"

namespace game {

class T2Drink;

class T2DrinkMaker : public Maker {
 public:
  ENGINE_COMPONENT(T2DrinkMaker)
  engine::Ref<T2Drink> ready_to_serve_drink;
  engine::Ref<engine::ParticleEffect> drink_par;
  float ready_time = 7;
  int barrel_number = 0;
  bool is_locked = false;
  std::vector<std::string> barrel_sp;      // barrel per upgrade level
  std::vector<std::string> drink_sp_list;  // the drink in the glass per upgrade level
  std::vector<std::string> empty_glass;    // the glass per upgrade level

  void Start() override;
  void UpgradeItself() override;
  void Make_Drink();

 private:
  engine::Routine fill_glass();
};

}  // namespace game
