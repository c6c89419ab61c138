/*
 * Plans the bot's serving moves: each call to plan gathers the cups that can be dragged now, then
 * pairs them with open tea orders, one drag per cup, keeping nothing between calls.
 */
#include "world4/tea_house_skills.h"

#include "customers/customer.h"
#include "sim/seen_customers.h"
#include "world4/tea_house_kitchen.h"

namespace game::tea_house {
namespace {

class TeaSkills : public sim::WorldSkills {
 public:
  void plan(sim::Driver& driver, std::vector<sim::BotAction>& actions) override {
    std::vector<engine::Ref<Customer>> figures;
    for (Customer* c : driver.find_objects<Customer>()) figures.emplace_back(c);
    std::vector<Cup*> ready;
    for (Cup* cup : driver.find_objects<Cup>())
      if (cup->drag_able && cup->gameObject().activeInHierarchy()) ready.push_back(cup);
    for (const sim::SeenCustomer& who : sim::waiting_customers(figures)) {
      for (const std::string& order : who.open_orders) {
        // With two cups ready and three tea orders open, the first two orders get a drag and the
        // third waits for a later plan.
        if (order != kTeaOrder || ready.empty()) continue;
        actions.push_back(sim::BotAction::drag(ready.back()->gameObject(), who.customer->gameObject(), "serve tea"));
        // Taking the cup off the list keeps one plan from dragging it to two customers.
        ready.pop_back();
      }
    }
  }
};

}  // namespace

std::unique_ptr<sim::WorldSkills> make_skills(const sim::PaceProfile& /*pace*/) { return std::make_unique<TeaSkills>(); }

}  // namespace game::tea_house
