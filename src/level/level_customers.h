#pragma once
// The restaurant's customers as the level driver and the routing see them. The customer
// manager is the implementation; reaching it through this keeps the level free of figures,
// seats and coin piles.
#include <string>
#include <vector>

#include "platform/component.h"

namespace game {

class LevelCustomers : public engine::Component {
 public:
  bool is_tutorial_level = false;

  virtual void SetCustomerTime(int customer_time) = 0;
  // How fast every customer's patience runs (1, or a relaxed pace such as 0.75).
  virtual void SetPace(double pace) = 0;
  // Passes `is_tutorial_level` on to every customer.
  virtual void CustomerTutorialCheck() = 0;
  virtual void SendCustomer(const std::vector<std::string>& order_list) = 0;
  // Offers a released servable item to the customers; true when one took it.
  virtual bool ReceiveItemFromRM(engine::GameObject& item) = 0;
  // True while some customer is in the restaurant.
  virtual bool any_customer_on_table() const = 0;
  // Every coin pile still lying in the restaurant pays into the level and is put away.
  virtual void collect_coin_piles() = 0;
};

}  // namespace game
