#pragma once
// The world-1 skills: cook kebabs and BBQ skewers for the orders in view, plate them with
// their sides, serve plates, drinks and loaves to the customers who ordered them, keep food
// from burning and throw burnt food away.
#include <span>

#include "sim/upgrade_benefits.h"
#include "sim/world1_view.h"
#include "sim/world_skills.h"

namespace game::sim {

class World1Skills : public WorldSkills {
 public:
  // A player who plans ahead keeps every empty plate and free burner of a line stocked with
  // a skewer before anyone orders it.
  explicit World1Skills(bool plans_ahead) : plans_ahead_(plans_ahead) {}
  void plan(Driver& driver, std::vector<BotAction>& actions) override;

 private:
  bool plans_ahead_;
  World1Stations stations_;
};

// What each of the world's upgrade cards helps, for the journey's player who lost a level.
std::span<const CardBenefit> world1_card_benefits();

}  // namespace game::sim
