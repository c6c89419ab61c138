#pragma once
// The fridge: makes ice-cream cups in batches; available from world-3 level 24.
#include <string>
#include <vector>

#include "kitchen_world3/t3_batch_maker.h"
#include "platform/particle_effect.h"
#include "state/preferences.h"

namespace game {

class T3IceCreamMaker : public T3BatchMaker {
 public:
  ENGINE_COMPONENT(T3IceCreamMaker)
  std::vector<engine::Ref<ReadyToServeItem>> ready_to_serve_ice_cream;  // the three cups
  engine::Ref<engine::ParticleEffect> fridge_par;
  std::vector<engine::Ref<engine::GameObject>> ice_cream_positions;  // serving spot of each cup
  std::vector<std::string> ice_cream_sp_list;                        // cup picture per level
  std::string door_open, door_close;  // the fridge's picture when idle and while making

  void UpgradeItself() override;
  // Bound to the fridge's button.
  void Make_IceCream() { start_batch(); }

 protected:
  std::vector<engine::Ref<ReadyToServeItem>>& batch_items() override { return ready_to_serve_ice_cream; }
  const IntPref& space_key() const override { return Preferences::t3_icecream_spaces_upgrade; }
  void begin_making(int last_item) override;
  void end_making() override;
};

}  // namespace game
