#pragma once
// What a player can tell at a glance: whether an object is there, can be touched or pressed,
// how far its countdown has run, and the customers waiting with what they still want and how
// patient they are. Every world's view of its restaurant is made of these.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace game {
class Customer;
}

namespace game::sim {

bool visible(const engine::Component& c);
// Visible with an enabled touch area.
bool touchable(const engine::Component& c);
// Visible with an interactable button.
bool pressable(const engine::Component& c);
// The fill of a countdown picture (a stove's or a maker's timer), 0 without one.
float countdown_fill(const engine::Ref<engine::GameObject>& timer);

struct SeenCustomer {
  Customer* customer;
  float patience;  // bar height, 1 full .. 0 empty
  std::vector<std::string> open_orders;
};

// Those seated and waiting with something left to serve, least patience first.
std::vector<SeenCustomer> waiting_customers(const std::vector<engine::Ref<Customer>>& figures);

}  // namespace game::sim
