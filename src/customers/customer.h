#pragma once
// A customer figure of the restaurant's pool: walks to a seat, shows its order and patience
// bar, accepts dishes, and leaves a coin pile when it got something.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"

namespace game {

class CustomerManager;
class CustomerPositions;
class CollectReward;
class OrderServing;

class Customer : public engine::Component {
 public:
  ENGINE_COMPONENT(Customer)
  static constexpr int kDishSlots = 3;
  static constexpr int kLayerSlots = 5;
  static constexpr const char* kServed = "Order_Served";
  // Paid for each dish of an order served whole while the bar stood at 0.3 or more.
  static constexpr int kTipPerDish = 3;

  engine::Ref<CustomerManager> customer_manager;
  engine::Ref<CollectReward> collect_reward;  // the coin-pile template
  engine::Ref<engine::GameObject> time_bar;
  engine::Ref<engine::GameObject> base_bar;
  engine::Ref<engine::GameObject> order_box;  // the bubble picture
  // Picture slot j of dish slot k is entry k * kLayerSlots + j.
  std::vector<engine::Ref<engine::SpriteRenderer>> order_slots;
  std::array<std::string, 2> patienceBars{"bar_calm", "bar_angry"};
  double walk_speed = 2;      // units per second, in and out; the world's, set in the scene
  float coin_pile_y = 0.562f;  // height of the coin pile on the seat; the world's, set in the scene

  bool is_sent = false;
  int reward = 0;
  int tip = 0;
  int xp = 0;
  float total_time = 0;
  float customer_time = 0;
  float pace = 1;  // how fast patience runs: 1, or the relaxed pace of the level (0.75, 0.5)
  bool is_trigger = false;
  engine::Ref<CustomerPositions> occupied_position;
  std::vector<std::string> order_ids;
  std::vector<std::string> order_details;
  bool is_customer_served = false;
  bool is_tutorial_level = false;
  bool isAngry = false;
  float courage_scale = 1;
  float courage_timer = 0;

  void Update() override;
  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

  void move_on_position(CustomerPositions& seat);
  void moved_on_table();
  void LoadOrder();
  void customerTimerSetter();
  // Takes a dish of its order (the manager has checked that it is one); pays into the pile.
  void TakeDish(OrderServing& item);
  void CheckOrderCompletion();
  void Customer_Courage();
  void go_out();
  void CoinsInstance();
  void reached_out();
  void reset();
  void Show_Order_Box();
  void Hide_Order_Box();
  virtual void Enlarge_OrderBox() {}
  virtual void Reset_OrderBoxSize() {}

  // Seated and waiting: the only state in which the customer takes dishes.
  bool waiting() const { return waiting_; }
  bool wants(const std::string& id) const;
  float bar_height() const;

 private:
  void run_bar(double seconds);
  void clear_slots(int dish);
  void clear_all_slots();
  void set_bar_picture(int index);
  void walk_behind(bool walking);
  bool level_has_customers_to_call() const;

  static constexpr int kWalkingBehind = 20;  // below every seated figure and its bubble
  std::optional<int> seated_order_;
  engine::TweenHandle bar_tween_;
  engine::TweenHandle walk_tween_;
  bool waiting_ = false;
  bool leaving_ = false;
};

}  // namespace game
