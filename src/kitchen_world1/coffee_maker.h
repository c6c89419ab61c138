#pragma once
// A coffee machine: fills its glass over its ready time, and starts the next glass as soon
// as the last one was served or thrown away.
#include <string>
#include <vector>

#include "kitchen/maker.h"
#include "platform/particle_effect.h"

namespace game {

class ReadyToServeItem;

class CoffeeMaker : public Maker {
 public:
  ENGINE_COMPONENT(CoffeeMaker)
  engine::Ref<ReadyToServeItem> ready_to_serve_coffee;
  engine::Ref<engine::ParticleEffect> drink_par;
  float ready_time = 7;
  int coffe_machine_number = 0;
  bool is_locked = false;
  std::vector<std::string> coffee_sp_list;
  std::vector<std::string> machine_sp;
  std::vector<std::string> empty_glass;

  void Start() override;
  void UpgradeItself() override;
  void make_coffee();
  engine::Routine make_coffee_ready();

 private:
  void show_on_glass(const std::vector<std::string>& pictures);
};

}  // namespace game
