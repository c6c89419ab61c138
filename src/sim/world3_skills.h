#pragma once
// The world-3 skills: fry eggs and cook pancakes for the orders in view, plate them with
// their sides and toppings, bake pies and top them, keep shakes and ice-cream cups coming,
// serve everything to the customers who ordered it and throw burnt food away.
#include <span>

#include "sim/upgrade_benefits.h"
#include "sim/world3_view.h"
#include "sim/world_skills.h"

namespace game::sim {

class World3Skills : public WorldSkills {
 public:
  // A player who plans ahead keeps empty plates stocked and machines running before anyone
  // orders from them.
  explicit World3Skills(bool plans_ahead) : plans_ahead_(plans_ahead) {}
  void plan(Driver& driver, std::vector<BotAction>& actions) override;

 private:
  bool plans_ahead_;
  World3Stations stations_;
};

// What each of the world's upgrade cards helps, for the journey's player who lost a level.
std::span<const CardBenefit> world3_card_benefits();

}  // namespace game::sim
