#pragma once
// What the blender and the fridge share: a press makes a batch; after the making time every
// empty item of the batch (one more than the space upgrade level) comes out to its serving
// spot. Items already standing at their spots are left alone, so a batch refills empty spots.
#include <string>
#include <vector>

#include "kitchen/maker.h"
#include "state/pref.h"

namespace game {

class ReadyToServeItem;

class T3BatchMaker : public Maker {
 public:
  float ready_time = 7;
  bool is_locked = false;

  void Start() override { UpgradeItself(); }
  // True while a batch is being made (the button is off meanwhile).
  bool making() const { return making_; }

 protected:
  virtual std::vector<engine::Ref<ReadyToServeItem>>& batch_items() = 0;
  virtual const IntPref& space_key() const = 0;
  virtual void begin_making(int last_item) = 0;
  virtual void end_making() = 0;

  void start_batch();
  void set_button(bool pressable);
  // Price, XP and picture of every item of the batch at the product's level; its making time.
  void apply_level(int level, const std::vector<std::string>& item_pictures);
  int last_item();

 private:
  engine::Routine make_batch();
  bool making_ = false;
};

}  // namespace game
