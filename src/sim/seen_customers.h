#pragma once
// The customers a player sees waiting, with what they still want and how patient they are;
// every world's view of its restaurant starts with them.
#include <string>
#include <vector>

#include "platform/ref.h"

namespace game {
class Customer;
}

namespace game::sim {

struct SeenCustomer {
  Customer* customer;
  float patience;  // bar height, 1 full .. 0 empty
  std::vector<std::string> open_orders;
};

// Those seated and waiting with something left to serve, least patience first.
std::vector<SeenCustomer> waiting_customers(const std::vector<engine::Ref<Customer>>& figures);

}  // namespace game::sim
