#pragma once
// Disposes of released objects over it after the router has charged their price: frees what
// held them, shows the loss as a floating "-$" text, plays the trash sound and opens its lid.
// What it does with each kind of object comes from its kitchen's bin rows.
#include <string>

#include "kitchen/bin_row.h"
#include "platform/component.h"
#include "platform/text.h"

namespace game {

class RestaurantManager;

class Bin : public engine::Component {
 public:
  ENGINE_COMPONENT(Bin)
  engine::Ref<RestaurantManager> restaurant_manager;
  engine::Ref<engine::Text> bin_txt;  // its object carries the floating animation
  std::string bin_open_sp;
  std::string bin_close_sp;
  bool is_trigger = false;
  BinTable rows;  // the kitchen's bin rows, set by its builder

  void ReceiveItem(engine::GameObject& item);
  engine::Routine play_bin_anim();
  void AchievementsValuesSetter();

  // The parts bin rows are made of: the trash sound with the lid routine, and the loss shown
  // as "-$" and the price.
  void trash_and_lid();
  void show_loss(int price);

  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

 private:
  void set_lid(const std::string& picture);
};

}  // namespace game
