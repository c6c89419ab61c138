#pragma once
// A world-1 customer figure; it behaves as every customer does.
#include "customers/customer.h"

namespace game {

class CustomerTable1 : public Customer {
 public:
  ENGINE_COMPONENT(CustomerTable1)
};

}  // namespace game
