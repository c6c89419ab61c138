#pragma once
// Seats customers, offers them released dishes and passes their payment to the level.
#include <string>
#include <vector>

#include "platform/component.h"

namespace game {

class RestaurantManager;
class Customer;
class CustomerPositions;

class CustomerManager : public engine::Component {
 public:
  ENGINE_COMPONENT(CustomerManager)
  engine::Ref<RestaurantManager> restaurant_manager;
  std::vector<engine::Ref<CustomerPositions>> customer_positions;  // the first four are used
  std::vector<engine::Ref<Customer>> customer_list;                // the first six are used
  std::vector<engine::Ref<Customer>> customer_on_table;
  bool is_tutorial_level = false;

  void SetCustomerTime(int customer_time);
  void CustomerTutorialCheck();
  void SendCustomer(const std::vector<std::string>& order_list);
  // Offers a released servable item to the customers; true when one took it.
  bool ReceiveItemFromRM(engine::GameObject& item);
  void IncServedCustomers();
  void NextCallForCustomer();
  void Add_Coins(int reward, int tip);
  void Add_XP(int xp);
};

}  // namespace game
