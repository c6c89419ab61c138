#pragma once
// Seats customers, offers them released dishes and passes their payment to the level.
#include <string>
#include <vector>

#include "level/level_customers.h"

namespace game {

class RestaurantManager;
class Customer;
class CustomerPositions;

class CustomerManager : public LevelCustomers {
 public:
  ENGINE_COMPONENT(CustomerManager)
  engine::Ref<RestaurantManager> restaurant_manager;
  std::vector<engine::Ref<CustomerPositions>> customer_positions;  // the first four are used
  std::vector<engine::Ref<Customer>> customer_list;                // the first six are used
  std::vector<engine::Ref<Customer>> customer_on_table;

  // The level driver it calls and pays through.
  void ListRequiredReferences(engine::RequiredReferences& refs) const override;
  void SetCustomerTime(int customer_time) override;
  void SetPace(double pace) override;
  void CustomerTutorialCheck() override;
  void SendCustomer(const std::vector<std::string>& order_list) override;
  bool ReceiveItemFromRM(engine::GameObject& item) override;
  bool any_customer_on_table() const override { return !customer_on_table.empty(); }
  void collect_coin_piles() override;
  void IncServedCustomers();
  void NextCallForCustomer();
  void Add_Coins(int reward, int tip);
  void Add_XP(int xp);
};

}  // namespace game
