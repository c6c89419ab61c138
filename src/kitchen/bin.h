#pragma once
// Disposes of released objects over it after the router has charged their price: frees what
// held them, shows the loss as a floating "-$" text, plays the trash sound and opens its lid.
#include <string>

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

  void ReceiveItem(engine::GameObject& item);
  engine::Routine play_bin_anim();
  void AchievementsValuesSetter();

  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

 private:
  void show_loss(int price);
  void trash_and_lid();
  void set_lid(const std::string& picture);
  bool receive_ready_made(engine::GameObject& item);
  void receive_cooking_item(engine::GameObject& item);
  void receive_plate(engine::GameObject& item);
  void receive_side_copy(engine::GameObject& item);
};

}  // namespace game
