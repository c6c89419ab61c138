#pragma once
// What the four world-1 side sources share: an invisible draggable source over its bowl,
// unlocked by the world-1 level counter, priced by its upgrade level, with a one-time text
// lesson on the level that introduces it.
#include <string>
#include <vector>

#include "kitchen/add_on.h"
#include "kitchen_world1/world1_item_table.h"

namespace game {

class World1Side : public AddOn {
 public:
  engine::Ref<engine::GameObject> back_sp;  // the bowl under the source
  std::string lock_sp;                      // kept for the scene; unused
  std::vector<std::string> back_sp_list;    // bowl picture per upgrade level

  void on_pointer_down() override;
  void on_pointer_up() override;
  void UpgradeItself() override;
  engine::Routine StartTutorial();

 protected:
  virtual const ItemRow& row() const = 0;
  virtual const world1::SideLesson& lesson() const = 0;

 private:
  void unlock();
  void lock();
};

}  // namespace game
