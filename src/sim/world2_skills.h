#pragma once
// The world-2 skills: build the pizzas in view with their toppings, bake them and keep baked
// ones on places rather than let them burn, serve them; fry donuts onto their plates, start
// soup batches, hand out drinks and ice cream, and throw burnt food away.
#include <span>

#include "sim/upgrade_benefits.h"
#include "sim/world2_view.h"
#include "sim/world_skills.h"

namespace game::sim {

class World2Skills : public WorldSkills {
 public:
  // A player who plans ahead keeps a cheese base on every free place, a donut for every
  // empty plate and the soup bowls full before anyone orders them.
  explicit World2Skills(bool plans_ahead) : plans_ahead_(plans_ahead) {}
  void plan(Driver& driver, std::vector<BotAction>& actions) override;

 private:
  bool plans_ahead_;
  World2Stations stations_;
};

// What each of the world's upgrade cards helps, for the journey's player who lost a level.
std::span<const CardBenefit> world2_card_benefits();

}  // namespace game::sim
