#pragma once
// The blender: makes shakes in batches; always available.
#include <string>
#include <vector>

#include "kitchen_world3/t3_batch_maker.h"
#include "platform/tween.h"
#include "state/preferences.h"

namespace game {

class T3DrinkMaker : public T3BatchMaker {
 public:
  ENGINE_COMPONENT(T3DrinkMaker)
  std::vector<engine::Ref<ReadyToServeItem>> ready_to_serve_drink;  // the three shakes
  engine::Ref<engine::GameObject> timer;                             // countdown with a fill image
  std::vector<engine::Ref<engine::GameObject>> drink_positions;      // serving spot of each shake
  std::vector<std::string> drink_sp_list;                            // shake picture per level
  std::vector<std::string> back_img_list;                            // blender picture per level

  void UpgradeItself() override;
  // Bound to the blender's button.
  void Make_Drink() { start_batch(); }

 protected:
  std::vector<engine::Ref<ReadyToServeItem>>& batch_items() override { return ready_to_serve_drink; }
  const IntPref& space_key() const override { return Preferences::t3_shake_spaces_upgrade; }
  void begin_making(int last_item) override;
  void end_making() override;

 private:
  engine::TweenHandle countdown_;
};

}  // namespace game
