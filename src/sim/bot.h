#pragma once
// A simulated player: looks at the screen, picks what is worth doing at its pace and does it
// through the driver's pointer, exactly as a player's finger would. It never sets game state.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/action_scheduler.h"
#include "sim/bot_action.h"
#include "sim/driver.h"
#include "sim/pace_profile.h"
#include "sim/world_skills.h"

namespace game {
class CollectReward;
}

namespace game::sim {

class Bot {
 public:
  using Trace = std::function<void(double game_time, const std::string& what)>;

  Bot(Driver& driver, const PaceProfile& pace, std::uint64_t seed, std::unique_ptr<WorldSkills> skills);

  // Lets some game time pass: acts once when the player's hands are free and something is
  // worth doing, otherwise steps a few frames.
  void tick();
  void set_trace(Trace trace) { trace_ = std::move(trace); }
  // What the player would do now with its hands free, its reaction time left out: the most
  // pressing action worth doing, or nothing. Valid until the next frame.
  std::optional<BotAction> best_move();
  int actions_taken() const { return actions_; }

 private:
  void plan(std::vector<BotAction>& actions);
  void collect_coin_piles(std::vector<BotAction>& actions);
  const BotAction* first_noticed(const std::vector<BotAction>& actions);
  void perform(const BotAction& action);
  void waste_a_moment();

  Driver& driver_;
  ActionScheduler scheduler_;
  std::unique_ptr<WorldSkills> skills_;
  Trace trace_;
  int actions_ = 0;
  std::vector<BotAction> candidates_;
  std::vector<engine::Ref<CollectReward>> piles_;
  double last_pile_look_ = 0;
  double next_pile_look_ = 0;
};

}  // namespace game::sim
