#pragma once
// The soup maker: a press starts a batch; after the ready time it fills as many of its three
// bowls as the soup-space level allows. From world-2 level 21.
#include <array>
#include <string>
#include <vector>

#include "kitchen/maker.h"

namespace game {

class T2Soop;

class T2SoopMaker : public Maker {
 public:
  ENGINE_COMPONENT(T2SoopMaker)
  std::array<engine::Ref<T2Soop>, 3> ready_to_serve_soop;
  std::vector<std::string> soop_sp_list;  // full bowl per upgrade level
  std::vector<std::string> back_sp_list;  // the maker per upgrade level
  float ready_time = 7;
  bool is_locked = false;
  engine::Ref<engine::GameObject> timer_obj;  // carries the fill Image

  void Start() override { UpgradeItself(); }
  void UpgradeItself() override;
  // Bound to the maker's button.
  void Make_Soop();

  // Bowls a batch fills: one more than the soup-space level, never more than there are.
  int bowls_per_batch() const;

 private:
  engine::Routine batch();
  void set_button(bool pressable);
  void set_timer(float fill, bool visible);
};

}  // namespace game
